/*
 * Scales are recorded on waking and matched to the elements by index, so an element added later
 * has none and `at` throws. Each frame then sets the scale from the element's height within the
 * scroll view.
 */
#include "ui/widgets/HideOutsideScrollRectHorizontally.h"

#include "engine/canvas/ScrollView.h"
#include "foundation/math/MathExtensions.h"

void HideOutsideScrollRectHorizontally::OnWake() {
    if (!scrollRect) {
        if (const auto* scrollView = Object().FindInParents<engine::ScrollView>()) scrollRect = scrollView->Rect();
    }
    for (const auto& element : elements) elementsInitialScale.push_back(element->LocalScale());
}

void HideOutsideScrollRectHorizontally::OnUpdate() {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Brought into the space of the scroll view's LocalRect, with which ScaleAt compares it.
        const float y = scrollRect->ToLocalPoint(elements[i]->Position()).y;
        elements[i]->SetLocalScale(ScaleAt(y, elementsInitialScale.at(i)));
    }
}

Vector3 HideOutsideScrollRectHorizontally::ScaleAt(float y, Vector3 initialScale) const {
    const float top = scrollRect->LocalRect().max.y;
    const float bottom = scrollRect->LocalRect().min.y;
    const auto shrunk = [&](float bandStart, float edge) {
        // One factor serves all axes, taken from the initial height scale. With the top at 100 and
        // a band of 20, an element at 90 has half of it.
        return Vector3(MathExtensions::Remap(y, bandStart, edge, initialScale.y, 0.0f));
    };

    // Tested first, so a band of zero width is never remapped.
    if (y >= top || y <= bottom) return Vector3(0);
    if (y > top - topOffset) return shrunk(top - topOffset, top);
    if (y < bottom + bottomOffset) return shrunk(bottom + bottomOffset, bottom);
    return initialScale;
}
