/*
 * Swings an arrow to and fro along an arc and reads a multiplier from where it stands. Each update
 * moves the raw position; the eased position derived from it both places the arrow and picks the
 * range, so what is seen and what is paid agree.
 */
#include "screens/completed/TapOnTimeView.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/canvas/Image.h"
#include "engine/data/Fields.h"
#include "foundation/Utilities.h"
#include "foundation/math/MathParabola.h"

void TapOnTimeView::MultiplierRange::Describe(engine::Fields& fields) {
    fields("normalizedRange", normalizedRange);
    fields("multiplier", multiplier);
    fields.Require(multiplier >= 1, "multiplier", "must be at least 1");
}

void TapOnTimeView::Describe(engine::Fields& fields) {
    fields("speed", speed);
    fields("arcHeight", arcHeight);
    fields("arrowEasing", arrowEasing);
    fields("rotationOffset", rotationOffset);
    fields("multipliers", multipliers);
}

float TapOnTimeView::NormalizedPosition() const {
    return engine::Clamp01(arrowEasing.Evaluate(normalizedPosition));
}

float TapOnTimeView::Power() const {
    // 1 in the middle and 0 at both ends: a position of 0.25 gives 1 - |0.5 - 1| = 0.5.
    return 1 - std::abs(2 * NormalizedPosition() - 1);
}

int TapOnTimeView::GetCurrentMultiplier() const {
    const float position = NormalizedPosition();
    for (const auto& [range, multiplier] : multipliers) {
        // Both bounds belong to the range, and on a shared bound the range listed first wins.
        if (range.x <= position && position <= range.y) return multiplier;
    }
    engine::Log::Error("noramlizedPosition: {{noramlizedPosition}} never fit in any range => this must not happen.");
    return -1;
}

void TapOnTimeView::PlayArrow() {
    ResetPosition();
    isActive = true;
}

void TapOnTimeView::OnUpdate() {
    if (!isActive) return;

    Swing();
    PlaceArrow();
}

void TapOnTimeView::Swing() {
    const float step = Time::Delta() * speed;
    normalizedPosition += isDirectionLeft ? -step : step;
    // It turns only after crossing the bound, so the raw position may stand at 1.02 for a frame;
    // the clamp in NormalizedPosition keeps the arrow on the arc.
    if (isDirectionLeft ? normalizedPosition < 0 : normalizedPosition > 1) isDirectionLeft = !isDirectionLeft;
}

void TapOnTimeView::PlaceArrow() {
    const float position = NormalizedPosition();
    const float tilt = rotationOffset * arcHeight;
    auto& object = arrow->Object();
    object.SetLocalPosition(
        MathParabola::Parabola(arcStart->LocalPosition(), arcStop->LocalPosition(), arcHeight, position));
    // Level at the middle of the arc, with opposite tilts at its ends: an offset of 2 and a height
    // of 10 go from 20 through 0 to -20.
    object.SetLocalEuler({0, 0, Utilities::Remap(position, 0, 1, tilt, -tilt)});
}
