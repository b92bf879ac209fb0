/*
 * Builds sequences of two steps, out to an extreme and back to rest. The two named popups only fix
 * the resting scale and the share of time before the peak, and leave the rest to DOPopupGeneric;
 * the others take their resting value from the object.
 */
#include "foundation/scene/TweenHelpers.h"

#include "engine/canvas/Image.h"

namespace TweenHelpers {
namespace {

constexpr float Third = 1.0f / 3;

}  // namespace

tween::Tween DOPopupAnimation(SceneObject& transform, float duration, float scaleMax, float delay) {
    return DOPopupGeneric(transform, duration, scaleMax, 1, delay, Third);
}

tween::Tween DOAppearAnimation(SceneObject& transform, float duration, float scaleMax, float delay) {
    return DOPopupGeneric(transform, duration, scaleMax, 1, delay, 0.5f);
}

tween::Tween DOPopupGeneric(SceneObject& transform, float duration, float scaleMax, float scaleMin, float delay,
                            float extremum01) {
    const auto sequence = tween::Sequence(transform);
    // Appended first, so the delay comes before the swelling and adds to `duration` instead of
    // shortening it.
    if (delay > 0) sequence.AppendInterval(delay);
    // The two shares add up to `duration`: 0.9 seconds with an extremum01 of a third gives 0.3 up
    // and 0.6 back.
    return sequence.Append(tween::Scale(transform, scaleMax, duration * extremum01).SetEase(Ease::OutSine))
        .Append(tween::Scale(transform, scaleMin, duration * (1 - extremum01)).SetEase(Ease::OutSine));
}

tween::Tween DOPopup(SceneObject& transform, float scaleMultiplier, float duration) {
    // Read before any step runs; a call in the middle of another popup takes the scale of that
    // moment as the one to return to.
    const Vector3 scale = transform.LocalScale();
    return tween::Sequence(transform)
        .Append(tween::Scale(transform, scale * scaleMultiplier, duration * Third).SetEase(Ease::OutSine))
        .Append(tween::Scale(transform, scale, duration * 2 * Third).SetEase(Ease::InSine));
}

tween::Tween DOBlinkColor(engine::Image& image, Color blinkColor, float duration, std::optional<Color> finalColor) {
    return tween::Sequence(image)
        .Append(tween::Tint(image, blinkColor, duration * Third).SetEase(Ease::OutSine))
        .Append(tween::Tint(image, finalColor.value_or(image.GetColor()), duration * 2 * Third).SetEase(Ease::InSine));
}

}  // namespace TweenHelpers
