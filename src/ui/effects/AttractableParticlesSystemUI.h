// Plays bursts of coins or gems that spring out of a world point and fly into a counter. Bursts run on real time.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class AttractableParticleUI;

class AttractableParticlesSystemUI : public Component {
public:
    Ref<SceneObject> attractor;
    Prefab<AttractableParticleUI> particlePrefab;
    /// Its centre must be the canvas's.
    Ref<SceneObject> container;
    std::vector<engine::SpritePtr> sprites;
    int poolSize = 64;
    int splashParticlesAmount = 20;
    /// Of the splash and the flight together.
    float splashDuration = 1;
    /// Canvas units.
    float splashRadius = 20;

    Event<> OnCompleted;

    /// Points are in the world.
    void Play(Vector3 from);
    void Play(Vector3 from, int amount);
    void Play(Vector3 from, Vector3 to);
    void Play(Vector3 from, Vector3 to, int amount);
    void Play(Vector3 from, Vector3 to, int amount, float duration);
    /// Takes the particles of every burst back into the pool.
    void Stop();
    /// Particles on their way.
    int ActiveCount() const { return static_cast<int>(activeParticles.size()); }

    void CreatePool();
    void ClearParticles();
    void CreateParticles(int amount);
    void ActivateParticle(AttractableParticleUI& particle);
    void DeactivateParticle(AttractableParticleUI& particle);

private:
    using Particles = std::vector<Ref<AttractableParticleUI>>;

    /// The particles of one burst.
    struct Flock {
        Particles particles;
        int timesStopped = 0;
    };

    void OnWake() override { CreatePool(); }
    void OnEnable() override { Stop(); }

    engine::Routine Burst(Vector2 from, Vector2 to, int amount, float duration);
    engine::Routine Leg(const Flock& flock, float duration, float (*ease)(float));
    std::span<const Ref<AttractableParticleUI>> Remaining(const Flock& flock) const;
    AttractableParticleUI& TakeParticle();
    void SetRandomSprite(AttractableParticleUI& particle) const;

    Particles pooledParticles;
    Particles activeParticles;
    /// Tells a burst that its particles were taken from it, and may be another's by now.
    int timesStopped = 0;
};
