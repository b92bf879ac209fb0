// Plays a burst of the particle system on its object, whose particles are pulled to an attractor after a delay.
#pragma once

#include "foundation/Vocabulary.h"

class AttractableParticleSystem : public Component {
public:
    Ref<SceneObject> attractor;
    /// When set, the attractor goes here before every burst.
    Ref<SceneObject> target;
    /// The least and the most particles of a burst.
    Vector2 particlesCount{20, 30};

    Event<> OnCollidedWithParticle;

    /// A `count` of (0, 0) means particlesCount.
    void PlayMultiple(float attractionDelay, Vector2 count);
    void PlayMultiple(Vector3 worldPosition, float attractionDelay, Vector2 count);
    void PlayMultiple(Vector3 worldPosition, Vector3 attractorWorldPosition, float attractionDelay, Vector2 count);

    void SetAttractorPosition();
    void SetAttractorPosition(Vector3 position) { attractor->SetPosition(position); }

private:
    void OnWake() override;

    Ref<engine::ParticleSystem> ps;
};
