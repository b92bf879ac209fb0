/*
 * Fires one particle system repeatedly, moving the object to a new place before each burst. A
 * routine drives bursts in the camera's view and a tween sequence drives bursts around the wake
 * position; StopFireworks ends both. They use what OnWake stores, so it must have run before a
 * start.
 */
#include "ui/effects/Fireworks.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

void Fireworks::OnWake() {
    initialPosition = Object().Position();
    fireworksPS = Object().Get<engine::ParticleSystem>();
}

void Fireworks::StartFireworks() {
    fireworksCor.Stop();
    fireworksCor = StartRoutine(FireworksCor());
    OnPlay.Raise();
}

engine::Routine Fireworks::FireworksCor() {
    // With count 5 and two rules, bursts 0 and 1 use the rules and bursts 2 to 4 are random.
    for (std::int64_t burst = 0; count == 0 || burst < count; ++burst) {
        if (burst < std::ssize(optinalRules)) {
            PlayAtViewportPosition(optinalRules[burst]);
        } else {
            PlayRandom();
        }
        co_await engine::Seconds(delay);
    }
}

void Fireworks::StartFireworksWorld() {
    tween::Kill(fireworksPS->InstanceId());
    // Each burst moves the object, so the stored position is the centre; the current one would
    // drift.
    tween::Sequence(*this)
        .SetId(fireworksPS->InstanceId())
        .SetLoops(count == 0 ? tween::Forever : count)
        .AppendCallback([this] { PlayAt(initialPosition + engine::Random::InsideUnitSphere() * worldRadius); })
        .AppendInterval(delay);
    OnPlay.Raise();
}

void Fireworks::StopFireworks() {
    fireworksCor.Stop();
    tween::Kill(fireworksPS->InstanceId());
}

void Fireworks::StopFireworksNow() {
    StopFireworks();
    fireworksPS->StopAndClear();
}

void Fireworks::PlayAtViewportPosition(const Vector2Random& rule) {
    const float x = engine::Random::Range(rule.xMin, rule.xMax);
    const float y = engine::Random::Range(rule.yMin, rule.yMax);
    PlayAt(camera->ViewportToWorldPoint({x, y, distanceFromCamera}));
}

void Fireworks::PlayRandom() {
    // Offset 0.1 with scale 0.8 gives the range 0.1 to 0.9.
    const Vector2 end = viewportOffset + viewportScale;
    PlayAtViewportPosition({viewportOffset.x, end.x, viewportOffset.y, end.y});
}

void Fireworks::PlayAt(Vector3 position) {
    Object().SetPosition(position);
    fireworksPS->Play();
}
