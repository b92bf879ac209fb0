/*
 * Adds up the widths and gaps, then places the children from left to right around the centre.
 */
#include "ui/layout/StaticHorizontalLayoutGroup.h"

void StaticHorizontalLayoutGroup::AlignChildren() {
    const auto& children = Object().Children();
    float total = spacing * (static_cast<float>(children.size()) - 1);
    for (auto* child : children) {
        if (const auto* rect = child->AsRect()) total += rect->Size().x;
    }

    // Widths 100 and 50 with spacing 10 make 160, so the centres land at -30 and 55.
    float left = -total / 2;
    for (auto* child : children) {
        auto* rect = child->AsRect();
        if (!rect) continue;

        rect->SetAnchor(engine::anchor::Center).SetPivot(engine::anchor::Center);
        rect->SetAnchoredPosition({left + rect->Size().x / 2, 0});
        left += rect->Size().x + spacing;
    }
}
