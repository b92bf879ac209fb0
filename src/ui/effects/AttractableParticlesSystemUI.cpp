/*
 * Runs each burst as a coroutine over pooled particles. The Play overloads fill in defaults and
 * end in Burst, which takes particles, moves them out to random points and then into the target,
 * and returns them to the pool. Stop and ClearParticles may take the particles away in mid-flight;
 * they raise timesStopped, and a burst begun under an older count touches none of them again.
 */
#include "ui/effects/AttractableParticlesSystemUI.h"

#include "engine/math/Random.h"
#include "foundation/math/EasingFunctionsSingle.h"
#include "ui/effects/AttractableParticleUI.h"
#include "ui/windows/UI.h"

void AttractableParticlesSystemUI::Play(Vector3 from) {
    Play(from, splashParticlesAmount);
}

void AttractableParticlesSystemUI::Play(Vector3 from, int amount) {
    Play(from, attractor->Position(), amount);
}

void AttractableParticlesSystemUI::Play(Vector3 from, Vector3 to) {
    Play(from, to, splashParticlesAmount);
}

void AttractableParticlesSystemUI::Play(Vector3 from, Vector3 to, int amount) {
    Play(from, to, amount, splashDuration);
}

void AttractableParticlesSystemUI::Play(Vector3 from, Vector3 to, int amount, float duration) {
    // Both points are converted once, so a burst does not follow a source or counter that moves
    // later.
    StartRoutine(Burst(UI::Instance->CanvasPointOf(from), UI::Instance->CanvasPointOf(to), amount, duration));
}

engine::Routine AttractableParticlesSystemUI::Burst(Vector2 from, Vector2 to, int amount, float duration) {
    Flock flock{.timesStopped = timesStopped};
    for (int i = 0; i < amount; ++i) {
        auto& particle = *flock.particles.emplace_back(TakeParticle());
        SetRandomSprite(particle);
        particle.TeleportTo(from);
        particle.SetScale(0);
        // With a radius of 20, each particle heads for a random point at most 20 units from the
        // start.
        particle.SetTargetScreenPoint(from + engine::Random::InsideUnitCircle() * splashRadius);
        particle.SetTargetScale(1);
    }
    // Each leg gets half the time, 0.5 s of the default 1. The splash slows towards its end and
    // the flight gathers speed from there, so the two join smoothly.
    co_await Leg(flock, duration / 2, EasingFunctionsSingle::EaseOutSine);

    // Asked anew after each wait, since Stop may have run in between.
    for (const auto& particle : Remaining(flock)) {
        particle->SetTargetScreenPoint(to);
        particle->SetTargetScale(0);
    }
    co_await Leg(flock, duration / 2, EasingFunctionsSingle::EaseInSine);

    for (const auto& particle : Remaining(flock)) DeactivateParticle(*particle);
    // A stopped burst whose routine still reaches its end raises this as well.
    OnCompleted.Raise();
}

engine::Routine AttractableParticlesSystemUI::Leg(const Flock& flock, float duration, float (*ease)(float)) {
    // Time is added after the test, so the last step goes past the end: with a duration of 0.5 and
    // frames of 0.2, elapsed runs 0.2, 0.4, 0.6.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::UnscaledDelta();
        const float progress = ease(elapsed / duration);
        for (const auto& particle : Remaining(flock)) {
            particle->MoveToTargetScreenPoint(progress);
            particle->MoveToTargetScale(progress);
        }
        co_await engine::NextFrame();
    }
}

std::span<const Ref<AttractableParticleUI>> AttractableParticlesSystemUI::Remaining(const Flock& flock) const {
    // A burst begun at count 3 gets nothing once Stop has made it 4. Its references still point to
    // particles, but these may already fly for another burst.
    if (flock.timesStopped != timesStopped) return {};
    return flock.particles;
}

void AttractableParticlesSystemUI::SetRandomSprite(AttractableParticleUI& particle) const {
    if (!sprites.empty()) particle.SetSprite(engine::Random::Pick(sprites));
}

void AttractableParticlesSystemUI::Stop() {
    ++timesStopped;
    // Loops over a copy, because DeactivateParticle erases from activeParticles and would upset a
    // loop over the list itself.
    for (const auto& particle : Particles(activeParticles)) DeactivateParticle(*particle);
}

void AttractableParticlesSystemUI::CreatePool() {
    ClearParticles();
    CreateParticles(poolSize);
}

void AttractableParticlesSystemUI::ClearParticles() {
    // Raised here too, so that running bursts let go of particles that are about to be destroyed.
    ++timesStopped;
    container->DestroyChildren();
    pooledParticles.clear();
    activeParticles.clear();
}

void AttractableParticlesSystemUI::CreateParticles(int amount) {
    // Initialize switches the new particle off, as the activity flag must agree with the list that
    // holds it.
    for (int i = 0; i < amount; ++i) pooledParticles.emplace_back(particlePrefab.Instantiate(*container))->Initialize();
}

AttractableParticleUI& AttractableParticlesSystemUI::TakeParticle() {
    // The pool grows on demand: a burst of 70 from 64 free particles creates 6 more, which later
    // stay in the pool.
    if (pooledParticles.empty()) CreateParticles(1);

    // Refers to the particle and not to the list's element, so it outlives the erasure in
    // ActivateParticle.
    auto& particle = *pooledParticles.back();
    ActivateParticle(particle);
    return particle;
}

void AttractableParticlesSystemUI::ActivateParticle(AttractableParticleUI& particle) {
    if (particle.IsActive()) return;

    activeParticles.emplace_back(particle);
    std::erase(pooledParticles, Ref(particle));
    particle.Activate();
}

void AttractableParticlesSystemUI::DeactivateParticle(AttractableParticleUI& particle) {
    // Keeps a particle that is already back from entering the pool twice, which could hand it to
    // two takers.
    if (!particle.IsActive()) return;

    std::erase(activeParticles, Ref(particle));
    pooledParticles.emplace_back(particle);
    particle.Deactivate();
}
