// Plays the particle system on its object: now, at a place, after a delay, or queued one place per frame.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class VisualEffect : public Component {
public:
    /// Moves the effect and gives it another system than its object's.
    void Initialize(Vector3 position, engine::ParticleSystem& system);

    bool IsPlaying() const;

    void Play();
    void Play(Vector3 target);
    void Play(Vector3 target, int count);
    void Play(Vector3 target, float delay);
    void Play(Vector3 target, Color color, float delay);
    /// Requests made in one frame play on consecutive frames.
    void PlaySequence(Vector3 target);
    void PlaySequence(Vector3 target, int count);

    void SetCount(int count);
    void SetColor(Color color);

    /// The particles already out live on.
    void Stop();
    void StopNow();

private:
    // A routine, not an update: thousands of standing objects each carry an effect.
    engine::Routine PlayQueue();
    engine::ParticleSystem& System() const;

    Ref<engine::ParticleSystem> particleSystem;
    std::vector<Vector3> sequence;
    engine::RoutineHandle queuePlayer;
};
