/*
 * Starts a burst with the attractor switched off, so the particles first spread freely, and
 * switches it on after the delay to pull them in. The longer overloads set positions and then go
 * through the shortest one.
 */
#include "ui/effects/AttractableParticleSystem.h"

#include "engine/particles/ParticleSystem.h"

void AttractableParticleSystem::OnWake() {
    ps = Object().Get<engine::ParticleSystem>();
    ps->attractor = attractor;
    ps->OnParticleCollision.Add(*this, [this] { OnCollidedWithParticle.Raise(); });
    SetAttractorPosition();
}

void AttractableParticleSystem::PlayMultiple(float attractionDelay, Vector2 count) {
    SetAttractorPosition();
    attractor->SetActive(false);

    // For example, (5, 8) asks for 5 to 8 particles, while (0, 0) falls back to the default 20 to
    // 30.
    const Vector2Int range = count == Vector2(0) ? particlesCount : count;
    ps->SetFirstBurst({range.x, range.y});
    ps->Play();
    tween::Delay(*this, attractionDelay, [this] { attractor->SetActive(true); });
}

void AttractableParticleSystem::PlayMultiple(Vector3 worldPosition, float attractionDelay, Vector2 count) {
    Object().SetPosition(worldPosition);
    PlayMultiple(attractionDelay, count);
}

void AttractableParticleSystem::PlayMultiple(Vector3 worldPosition, Vector3 attractorWorldPosition,
                                             float attractionDelay, Vector2 count) {
    Object().SetPosition(worldPosition);
    SetAttractorPosition(attractorWorldPosition);
    PlayMultiple(attractionDelay, count);
}

void AttractableParticleSystem::SetAttractorPosition() {
    // Without a target the attractor stays where it was last put, which is how a position passed
    // to PlayMultiple holds.
    if (target) SetAttractorPosition(target->Position());
}
