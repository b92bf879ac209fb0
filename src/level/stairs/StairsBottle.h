// A column's drinks as one bottle: it moves to the head of its path, tips over, rolls down and shatters.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "foundation/StateMachine.h"
#include "foundation/Vocabulary.h"

class StairsPath;

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

class StairsBottle : public StateMachine {
public:
    static constexpr auto Tag = "Bottle";

    class BottleAction : public TemporaryAction {
    public:
        virtual void Initialize(StairsBottle& owner) { bottle = &owner; }
        void Stop() override {}

    protected:
        StairsBottle* bottle = nullptr;
    };

    class MoveInPositionAction : public BottleAction {
    public:
        void Start() override;

    private:
        void OnComplete() override;
    };

    class PreparingFallAction : public BottleAction {
    public:
        /// Euler angles in the world.
        Vector3 targetRotation;

        void Start() override;

    private:
        void OnComplete() override;
    };

    /// The higher the bottle's level, the longer and the faster.
    class FallAction : public BottleAction {
    public:
        /// Units per second over the fall's progress.
        engine::Curve speed;
        float speedUpMultiplier = 0.5f;

        void Initialize(StairsBottle& owner) override;
        void Start() override;
        void Execute() override;

    private:
        void OnComplete() override;

        float currentSpeedUp = 0;
        float initialDuration = 1;
        bool isFinished = false;
        /// On the straight line between the path's ends; the bottle is the nearest point of the spline.
        Vector3 currentPosition;
    };

    class MergeIntoAnotherDrinkAction : public BottleAction {
    public:
        float delay = 0.2f;

        void SetTarget(StairsBottle& other) { target = other; }
        void Start() override;

    private:
        void OnComplete() override;
        void Fly() const;

        Ref<StairsBottle> target;
    };

    static inline Event<StairsBottle&> OnExploded;

    Ref<engine::MeshRenderer> model;
    /// Each child is a shard with a rigid body.
    Ref<SceneObject> shardsContainer;
    Ref<engine::Collider> collider;
    /// All take the drink's colour; the first one is played.
    std::vector<Ref<engine::ParticleSystem>> splashPs;
    /// Degrees per second.
    float rotationSpeed = 0;
    float explosionForce = 1;
    MoveInPositionAction moveInPositionAction;
    PreparingFallAction preparingFallAction;
    FallAction fallAction;
    MergeIntoAnotherDrinkAction mergeIntoAnotherDrinkAction;

    void Initialize(int newLevel, Color liquidColor);
    int Level() const { return level; }
    bool IsExploded() const { return isExploded; }
    Vector3 PositionWithoutX() const;

    void MoveInPosition(StairsPath& newPath);
    void PrepareFall(StairsPath& newPath);
    void StartFall();
    void MergeIntoAnotherDrink(StairsBottle& other);
    void Explode();
    void SelfDestruct();

    void MoveTo(Vector3 position, float smoothness);
    void Rotate();
    void PlayPopup();
    void PlaySplash();

private:
    void OnUpdate() override;

    std::int64_t TweenId() const { return Object().InstanceId(); }
    std::string TweenId(std::string_view kind) const;
    /// In place of whatever moved the bottle before.
    tween::Tween NewSequence();

    std::vector<Ref<engine::RigidBody>> shards;
    Ref<StairsPath> path;
    int level = 0;
    bool isExploded = false;
};
