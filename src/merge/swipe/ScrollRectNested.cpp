/*
 * Decides at the start of a drag whether this view or the surrounding menu gets it, and sends the
 * rest of that drag to the same one.
 */
#include "merge/swipe/ScrollRectNested.h"

#include "merge/swipe/GlidraMenu.h"

namespace Tavrono {

void ScrollRectNested::OnBeginDrag(const engine::PointerEvent& event) {
    const auto movement = glm::abs(event.delta);
    // In a view that scrolls only vertically, a first movement of (8, 3) goes to the menu; (3, 8)
    // or a tie such as (5, 5) stays here.
    routeToParent = (!horizontal && movement.x > movement.y) || (!vertical && movement.y > movement.x);
    if (routeToParent) {
        glidraMenu->OnBeginDrag(event);
    } else {
        ScrollView::OnBeginDrag(event);
    }
}

void ScrollRectNested::OnDrag(const engine::PointerEvent& event) {
    if (routeToParent) {
        glidraMenu->OnDrag(event);
    } else {
        ScrollView::OnDrag(event);
    }
}

void ScrollRectNested::OnEndDrag(const engine::PointerEvent& event) {
    if (std::exchange(routeToParent, false)) {
        glidraMenu->OnEndDrag(event);
    } else {
        ScrollView::OnEndDrag(event);
    }
}

}  // namespace Tavrono
