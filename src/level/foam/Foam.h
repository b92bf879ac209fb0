// A column of foam. Its top, the mover, pops what it touches; its body is a tube through the points left behind.
#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Handles.h"
#include "foundation/StateMachine.h"
#include "foundation/Vocabulary.h"

namespace engine {
class Collider;
class TubeRenderer;
}  // namespace engine

class Foam : public StateMachine {
public:
    static constexpr auto Tag = "Foam";

    class Idle : public Action {
    public:
        void Start() override {}
        void Execute() override {}
        void Stop() override {}
    };

    /// The eruption of a regular round: the higher its level, the longer and the faster.
    class Burst : public TemporaryAction {
    public:
        /// Units per second over the burst's progress.
        engine::Curve speed;
        /// Ranges of the sideways wobble: radians per second, and units per frame.
        Vector2 frequency;
        Vector2 amplitude;
        /// The squared distance between two points of the tube.
        float pointsThreshold = 0.5f;

        void Initialize(Foam& owner);
        void SetLevel(int newLevel) { level = newLevel; }
        void Start() override;
        void Execute() override;
        void Stop() override;

    private:
        void ExtendTube() const;

        Foam* foam = nullptr;
        int level = 0;
        float currentSpeedUp = 0;
        float initialDuration = 2;
        float currentFrequency = 0;
        float currentAmplitude = 0;
    };

    /// After a burst the column shrinks toward its top.
    class Fall : public TemporaryAction {
    public:
        /// The share of the way to its upper neighbour that each point covers per frame.
        float shrinkSpeed = 0.25f;

        void Initialize(Foam& owner) { foam = &owner; }
        void Start() override;
        void Execute() override;
        void Stop() override;

    private:
        Foam* foam = nullptr;
    };

    /// The boss fight: taps push the column up, until it passes the boss or sinks into the ground.
    class ControlledBurst : public Action {
    public:
        /// The speed that a tap adds, and the speed lost per second.
        float pushPower = 10;
        float slowDownSpeed = 10;
        /// The grace before the first tap.
        float failDelay = 3;

        void Initialize(Foam& owner) { foam = &owner; }
        void SetLevel(int newLevel) { level = newLevel; }
        void ReduceSpeed() { currentSpeed -= slowDownSpeed * Time::Delta(); }
        void Start() override;
        void Execute() override;
        void Stop() override;

    private:
        bool IsInGrace() const { return currentFailDelay > 0 && isFirstTap; }
        void Push();
        void HoldUp();
        void Win() const;
        void Lose() const;

        Foam* foam = nullptr;
        float currentSpeed = 0;
        int level = 0;
        bool isFirstTap = true;
        float currentFailDelay = 0;
        bool isFailDelayHeightReached = false;
    };

    /// The boss's spit, which chases its target until the boss hides it.
    class BurstDown : public Action {
    public:
        float speed = 10;

        void Initialize(Foam& owner) { foam = &owner; }
        void SetTarget(SceneObject& newTarget) { target = newTarget; }
        void Accelerate() {}
        void ResetAcceleration() {}
        void Start() override;
        void Execute() override;
        void Stop() override {}

    private:
        Ref<SceneObject> target;
        Foam* foam = nullptr;
    };

    /// A burst of any kind started.
    static inline Event<> OnBurst;
    /// A column began to fall.
    static inline Event<> OnFinished;

    Ref<engine::TubeRenderer> tube;
    /// On a direct child of the column.
    Ref<engine::Collider> mover;
    Ref<engine::MeshRenderer> moverRenderer;
    std::vector<Ref<engine::ParticleSystem>> particles;
    /// One is drawn for each burst.
    std::vector<engine::MaterialPtr> materials;
    Idle idle;
    Burst burst;
    ControlledBurst controlledBurst;
    BurstDown burstDown;
    Fall fall;

    /// A burst was started since the last reset.
    bool IsActivated() const { return isActivated; }
    /// From the end of a burst until the next one starts.
    bool IsFinished() const { return isFinished; }
    SceneObject& Mover() const;
    /// In the column's own space, bottom first.
    const std::vector<Vector3>& Points() const { return points; }

    void StartBurst(int level);
    void StartControlledBurst(int level);
    void StartBurstDown(SceneObject& target);
    void StartFall();
    void StartIdle();
    void Reset();
    void Activate() { Object().SetActive(true); }
    void Deactivate() { Object().SetActive(false); }

    void AddPoint();
    void UpdateLastPoint();
    void ReplacePoint(std::size_t index, Vector3 point);
    void UpdatePoints();

    void SetRandomMaterial();
    void EnableCollider();
    void DisableCollider();
    void PlayParticles();
    void StopParticles();

private:
    void OnWake() override;
    void OnUpdate() override;

    void Erupt(Action& action);
    void Vanish();

    std::vector<Vector3> points;
    bool isActivated = false;
    bool isFinished = false;
};
