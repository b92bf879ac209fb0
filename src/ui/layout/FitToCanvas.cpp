/*
 * Cancels the summed local positions of the parents below the canvas: parents at (0, 40) and (10,
 * 0) give (-10, -40).
 */
#include "ui/layout/FitToCanvas.h"

#include "engine/canvas/Canvas.h"

void FitToCanvas::Fit() const {
    const auto* canvas = engine::Canvas::Of(Object());
    if (!canvas) return;

    Vector3 parentPosition;
    for (const auto* above = Object().Parent(); above != &canvas->Object(); above = above->Parent()) {
        parentPosition += above->LocalPosition();
    }
    Rect().SetSize(canvas->Rect().Size());
    // Written only on a change, as this runs every frame.
    if (Object().LocalPosition() != -parentPosition) Object().SetLocalPosition(-parentPosition);
}
