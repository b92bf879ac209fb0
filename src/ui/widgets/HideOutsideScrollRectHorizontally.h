// Shrinks the elements of a list away as they near the top or bottom edge of its scroll view.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class HideOutsideScrollRectHorizontally : public Component {
public:
    /// Found among the parents when empty.
    Ref<RectObject> scrollRect;
    std::vector<Ref<SceneObject>> elements;
    /// The widths of the bands in which elements shrink.
    float topOffset = 0;
    float bottomOffset = 0;

private:
    void OnWake() override;
    void OnUpdate() override;
    Vector3 ScaleAt(float y, Vector3 initialScale) const;

    std::vector<Vector3> elementsInitialScale;
};
