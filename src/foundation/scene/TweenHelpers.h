// Ready-made sequences that swell and settle. The caller may add an id, a callback or unscaled time.
#pragma once

#include <optional>

#include "foundation/Vocabulary.h"

namespace TweenHelpers {

/// Up to `scaleMax` in a third of the time, then to 1.
tween::Tween DOPopupAnimation(SceneObject& transform, float duration, float scaleMax, float delay = 0);
/// Up to `scaleMax` in half of the time, then to 1.
tween::Tween DOAppearAnimation(SceneObject& transform, float duration, float scaleMax, float delay = 0);
/// Up to `scaleMax` in the share `extremum01` of the time, then to `scaleMin`.
tween::Tween DOPopupGeneric(SceneObject& transform, float duration, float scaleMax, float scaleMin, float delay,
                            float extremum01);
/// From the scale at the call, and back to it.
tween::Tween DOPopup(SceneObject& transform, float scaleMultiplier, float duration);
/// Ends on the colour at the call unless `finalColor` is given.
tween::Tween DOBlinkColor(engine::Image& image, Color blinkColor, float duration, std::optional<Color> finalColor = {});

}  // namespace TweenHelpers
