// Changes the colour gradients of trails and lines, at once or over a time, and builds and blends gradients.
//
// An animation runs as a routine on the component given as its runner, on game time, and each renderer has at most
// one: a new one replaces the one that runs. The three-point forms serve a ribbon that fades in and out, whose
// gradient has exactly three alpha keys: the middle one carries the alpha and the outer two stay at 0. They change
// nothing on any other gradient.
#pragma once

#include "engine/render/Gradient.h"
#include "foundation/Vocabulary.h"

namespace engine {
class RibbonRenderer;
class TrailRenderer;
}  // namespace engine

namespace GradientTools {

// For trails and lines alike. A `time` of 0 changes the gradient at once, without stopping a running animation,
// which writes its own keys again on its next step; a negative one does nothing.

/// Every alpha key.
void SetAlphaForAllKeys(engine::RibbonRenderer& renderer, Component& runner, float alpha, float time);
/// The three-point form.
void SetAlpha(engine::RibbonRenderer& renderer, Component& runner, float alpha, float time);
/// The three-point form, at once.
void SetAlpha(engine::TrailRenderer& trail, float alpha);
/// Every colour key, its alpha channel included; the alpha keys stay.
void SetColor(engine::RibbonRenderer& renderer, Component& runner, Color color, float time);
/// The colour keys and the three-point alpha together.
void SetColorAndAlpha(engine::RibbonRenderer& renderer, Component& runner, Color color, float alpha, float time);
/// Leaves the gradient as the animation left it.
void StopAllColorAlphaCoroutines(engine::RibbonRenderer& renderer, Component& runner);

/// One colour throughout, transparent at both ends and opaque at `extremeAlphaPos01`.
void Make3PointSolidColorStartEndFade(engine::Gradient& g, Color color, float extremeAlphaPos01);

/// A new gradient with a key at each distinct key time of the two, in the order first met, holding their colours
/// mixed by `t` (limited to 0 to 1). The NoAlpha form takes its times from the colour keys only, the NoColor form
/// from the alpha keys only.
engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t);
engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);

}  // namespace GradientTools
