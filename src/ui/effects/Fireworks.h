// Launches bursts of the particle system on its object at random places in a camera's view.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Fireworks : public Component {
public:
    /// A rectangle of the viewport.
    struct Vector2Random {
        float xMin = 0;
        float xMax = 0;
        float yMin = 0;
        float yMax = 0;
    };

    /// The pause after each burst.
    float delay = 0;
    Ref<engine::Camera> camera;
    float distanceFromCamera = 0;
    /// Where the first bursts go, one each.
    std::vector<Vector2Random> optinalRules;
    /// Bursts per start; 0 is endless.
    int count = 0;
    /// The part of the viewport for the later bursts.
    Vector2 viewportScale{1, 1};
    Vector2 viewportOffset{0, 0};
    float worldRadius = 2;

    /// Once per start.
    Event<> OnPlay;

    void StartFireworks();
    /// Around the place where it woke, whatever the camera sees.
    void StartFireworksWorld();
    void StopFireworks();
    void StopFireworksNow();

    void PlayAtViewportPosition(const Vector2Random& rule);
    void PlayRandom();

private:
    void OnWake() override;
    engine::Routine FireworksCor();
    void PlayAt(Vector3 position);

    Ref<engine::ParticleSystem> fireworksPS;
    Vector3 initialPosition;
    engine::RoutineHandle fireworksCor;
};
