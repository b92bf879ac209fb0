// Easing curves for animations that are written by hand. `t` normally runs from 0 to 1 and is not clamped.
#pragma once

namespace EasingFunctionsSingle {

// Shared default of the three Back curves. EaseInOutBack scales it by 1.525 itself, so callers
// pass the same number to all three.
inline constexpr float BackMagnitude = 1.70158f;

float Linear(float t);
float EaseInSine(float t);
float EaseOutSine(float t);
float EaseInOutSine(float t);
float EaseInQuad(float t);
float EaseOutQuad(float t);
float EaseInOutQuad(float t);
float EaseInCubic(float t);
float EaseOutCubic(float t);
float EaseInOutCubic(float t);
float EaseInQuart(float t);
float EaseOutQuart(float t);
float EaseInOutQuart(float t);
float EaseInQuint(float t);
float EaseOutQuint(float t);
float EaseInOutQuint(float t);
float EaseInExpo(float t);
float EaseOutExpo(float t);
float EaseInOutExpo(float t);
float EaseInCirc(float t);
float EaseOutCirc(float t);
float EaseInOutCirc(float t);
float EaseInBack(float t, float magnitude = BackMagnitude);
float EaseOutBack(float t, float magnitude = BackMagnitude);
float EaseInOutBack(float t, float magnitude = BackMagnitude);
// The elastic magnitude is subtracted from 1 before it reaches the shape, so a larger argument
// hands the shape a smaller number.
float EaseInElastic(float t, float magnitude = 0.7f);
float EaseOutElastic(float t, float magnitude = 0.7f);
// This default is lower than that of the other two, so switching between them without an argument
// changes the magnitude as well.
float EaseInOutElastic(float t, float magnitude = 0.65f);
float EaseInBounce(float t);
float EaseOutBounce(float t);
float EaseInOutBounce(float t);
float SmoothStep(float t);
float SmootherStep(float t);

}  // namespace EasingFunctionsSingle
