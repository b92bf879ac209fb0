/*
 * Pulses the pointer's scale in a loop that runs until Stop, or a new Play, ends it.
 */
#include "screens/map/MapCurrentLevelPointer.h"

#include "engine/canvas/Image.h"

namespace {

constexpr float PulseScale = 1.05f;
constexpr float PulseStep = 0.3f;
constexpr float SettleDuration = 0.15f;

}  // namespace

void MapCurrentLevelPointer::OnEnable() {
    if (autoplay) Play();
}

void MapCurrentLevelPointer::OnDisable() {
    if (autoplay) Stop();
}

void MapCurrentLevelPointer::Play() {
    tween::Kill(*this);
    // One loop takes 0.6 seconds: 0.3 up to 1.05 and 0.3 back to 1.
    tween::Sequence(*this)
        .SetId(*this)
        .Append(tween::Scale(Object(), PulseScale, PulseStep))
        .Append(tween::Scale(Object(), 1, PulseStep))
        .SetLoops(tween::Forever);
}

void MapCurrentLevelPointer::Stop() {
    tween::Kill(*this);
    // Settles from whatever scale the pulse had reached; the shared id lets a later Play end this
    // tween too.
    tween::Scale(Object(), 1, SettleDuration).SetId(*this);
}

void MapCurrentLevelPointer::SetColor(Color color) {
    for (const auto& image : images) image->SetColor(color);
}
