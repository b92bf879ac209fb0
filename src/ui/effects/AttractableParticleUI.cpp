/*
 * Moves one particle from a stored start to a stored target, in position and scale alike.
 * TeleportTo and SetScale place it, the target setters begin a leg, and the move methods
 * interpolate along it by the caller's progress. A random factor for each particle spreads a burst
 * out.
 */
#include "ui/effects/AttractableParticleUI.h"

#include "engine/canvas/Image.h"
#include "engine/math/Random.h"

namespace {

constexpr float SlowestSpeed = 0.9f;
constexpr float FastestSpeed = 1.1f;

}  // namespace

void AttractableParticleUI::Initialize() {
    Deactivate();
    GenerateRandomization();
}

void AttractableParticleUI::GenerateRandomization() {
    // Drawn in Initialize, so a particle keeps its speed when it is reused from a pool.
    randomization = engine::Random::Range(SlowestSpeed, FastestSpeed);
}

void AttractableParticleUI::SetSprite(engine::SpritePtr sprite) {
    Object().Get<engine::Image>().SetSprite(std::move(sprite));
}

void AttractableParticleUI::TeleportTo(Vector2 screenPoint) {
    initialScreenPoint = screenPoint;
    Rect().SetAnchoredPosition(screenPoint);
}

void AttractableParticleUI::SetScale(float scale) {
    initialScale = Vector3(scale);
    Object().SetLocalScale(scale);
}

void AttractableParticleUI::SetTargetScreenPoint(Vector2 screenPoint) {
    // Read from the actual place, because a particle with factor 0.9 has covered only about 90% of
    // the previous leg and would otherwise jump.
    initialScreenPoint = Rect().AnchoredPosition();
    targetScreenPoint = screenPoint;
}

void AttractableParticleUI::SetTargetScale(float scale) {
    initialScale = Object().LocalScale();
    targetScale = Vector3(scale);
}

void AttractableParticleUI::MoveToTargetScreenPoint(float t) {
    // At t = 0.5 a factor of 0.9 gives 45% of the way and 1.1 gives 55%.
    Rect().SetAnchoredPosition(engine::Lerp(initialScreenPoint, targetScreenPoint, randomization * t));
}

void AttractableParticleUI::MoveToTargetScale(float t) {
    Object().SetLocalScale(engine::Lerp(initialScale, targetScale, randomization * t));
}
