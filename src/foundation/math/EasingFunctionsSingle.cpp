/*
 * Builds easing curves from a few base shapes in engine::shapes. Each family uses its shape
 * directly for the ease-in, through Out for the ease-out and through InOut for both ends, so a
 * change to one shape reaches all three curves. Linear and the two smooth steps are polynomials
 * worked out here.
 */
#include "foundation/math/EasingFunctionsSingle.h"

#include "engine/tween/EaseShapes.h"

namespace EasingFunctionsSingle {

using namespace engine::shapes;

// clang-format off
float Linear(float t) { return t; }

float EaseInSine(float t) { return Sine(t); }
float EaseOutSine(float t) { return Out(Sine, t); }
float EaseInOutSine(float t) { return InOut(Sine, t); }

float EaseInQuad(float t) { return Power<2>(t); }
float EaseOutQuad(float t) { return Out(Power<2>, t); }
float EaseInOutQuad(float t) { return InOut(Power<2>, t); }

float EaseInCubic(float t) { return Power<3>(t); }
float EaseOutCubic(float t) { return Out(Power<3>, t); }
float EaseInOutCubic(float t) { return InOut(Power<3>, t); }

float EaseInQuart(float t) { return Power<4>(t); }
float EaseOutQuart(float t) { return Out(Power<4>, t); }
float EaseInOutQuart(float t) { return InOut(Power<4>, t); }

float EaseInQuint(float t) { return Power<5>(t); }
float EaseOutQuint(float t) { return Out(Power<5>, t); }
float EaseInOutQuint(float t) { return InOut(Power<5>, t); }

float EaseInExpo(float t) { return Expo(t); }
float EaseOutExpo(float t) { return Out(Expo, t); }
float EaseInOutExpo(float t) { return InOut(Expo, t); }

float EaseInCirc(float t) { return Circle(t); }
float EaseOutCirc(float t) { return Out(Circle, t); }
float EaseInOutCirc(float t) { return InOut(Circle, t); }

float EaseInBounce(float t) { return Bounce(t); }
float EaseOutBounce(float t) { return Out(Bounce, t); }
float EaseInOutBounce(float t) { return InOut(Bounce, t); }

float EaseInBack(float t, float magnitude) { return Back{magnitude}(t); }
float EaseOutBack(float t, float magnitude) { return Out(Back{magnitude}, t); }
// The factor keeps the overshoot as large as that of the other two, although each half covers half the way.
float EaseInOutBack(float t, float magnitude) { return InOut(Back{magnitude * 1.525f}, t); }

// The shape receives what is left of 1: a magnitude of 0.7 reaches it as about 0.3.
float EaseInElastic(float t, float magnitude) { return Elastic{1 - magnitude}(t); }
float EaseOutElastic(float t, float magnitude) { return Out(Elastic{1 - magnitude}, t); }
float EaseInOutElastic(float t, float magnitude) { return InOut(Elastic{1 - magnitude}, t); }

// The slope is zero at 0 and at 1. Beyond that range the curve turns back: t = 1.5 gives 0 again.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }
// The second derivative is zero at both ends too, so it starts more gently: t = 0.25 gives about
// 0.104, where SmoothStep gives about 0.156.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
// clang-format on

}  // namespace EasingFunctionsSingle
