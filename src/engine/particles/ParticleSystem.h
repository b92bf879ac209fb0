// Emits particles from its object and moves them through the world. While it is not playing it costs nothing.
//
//     object.Add<engine::ParticleSystem>(engine::ParticleSettings{.bursts = {{14}}, .gravity = 20});
#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Event.h"

namespace engine {

class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        /// In degrees, about `spinAxis` for a mesh.
        float angle = 0;
        float spin = 0;
        Vector3 spinAxis;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    /// May be changed at any time.
    ParticleSettings settings;

    /// While it is active it pulls the particles in; one that comes within `attractorRadius` collides and dies.
    Ref<SceneObject> attractor;
    float attractorRadius = 0.3f;
    /// Units per second.
    float attractorSpeed = 20;
    Event<> OnParticleCollision;

    /// Starts the emission from its beginning; particles already out live on. On an inactive object it does nothing.
    /// Play, Stop and StopAndClear also reach the systems on the objects below.
    void Play();
    /// Ends the emission; particles already out live on.
    void Stop();
    /// Deactivating the object does this too.
    void StopAndClear();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    bool IsEmitting() const { return isEmitting; }
    const std::vector<Particle>& Particles() const { return particles; }

    /// Makes the first burst one of `count` particles at time 0.
    void SetFirstBurst(MinMax<int> count);
    /// Also ends the use of a random start colour.
    void SetStartColor(MinMax<Color> color);
    void SetMaterial(MaterialPtr material) { settings.material = std::move(material); }

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    void Begin();
    void Clear();
    Routine Run();
    void Emit(float seconds);
    void Spawn(Vector3 origin, float age);
    /// Gives the number of collisions.
    int Advance(float seconds);

    std::vector<Particle> particles;
    RandomStream random;
    RoutineHandle running;
    bool isEmitting = false;
    /// Seconds since Play, or since the loop began again.
    float time = 0;
    /// The fraction of a particle that the rate has not emitted yet.
    float owed = 0;
    Vector3 lastOrigin;
};

}  // namespace engine
