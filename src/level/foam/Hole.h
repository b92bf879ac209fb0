// One hole of a layout: it pours the drinks of its board column into itself, and then sets off its foam.
#pragma once

#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class Drink;
class Foam;

class Hole : public Component {
public:
    /// The liquid's surface, which rises while the drinks pour.
    struct LiquidFill {
        Ref<engine::MeshRenderer> liquid;
        /// Local positions, empty and full.
        Vector3 from;
        Vector3 to;

        void Reset() const { Animate(0); }
        void Animate(float normalizedValue) const;
        void SetMaterial(const engine::MaterialPtr& material) const;
    };

    /// The tablet that fizzes over the hole beside the drinks.
    class Mentos {
    public:
        Ref<SceneObject> transform;
        Ref<engine::ParticleSystem> mentosPs;

        void Initialize();
        void Reset() const;
        float PouringPointOffset() const;
        void PlayPs() const;
        void StopPs() const;
        void MoveFromInitialPositionTo(Vector3 position, Vector3 up, float t) const;
        void MoveTo(Vector3 position, float duration, Callback onComplete) const;

    private:
        Vector3 initialPosition;
        Vector3 initialUp = engine::axis::Up;
    };

    /// The pouring begins.
    static inline Event<> OnLiquid;

    Ref<Foam> foam;
    LiquidFill liquidFill;
    Mentos mentos;
    /// The drinks pour from places on a circle around the hole; the angles are degrees.
    float placementRadius = 2;
    float placementAngleStep = 55;
    float placementAngleOffset = 55;
    /// A cell is in the hole's column when it is less than this to the side.
    float detectionWidth = 0.5f;

    bool HasDrinksInColumn() const { return !DrinksInColumn().empty(); }
    /// False when the column holds no drink: the hole then stays out of the round.
    bool StartAction();
    void StopAction();
    /// Sends the drinks back to their cells and empties the hole.
    void Reset();
    void ResetFoam();

    /// The top of the foam column.
    SceneObject& Tip() const;
    bool IsFinished() const;
    bool IsActivated() const;

private:
    struct Pose {
        Vector3 position;
        Vector3 up;
    };

    void OnStart() override;

    std::vector<Ref<Drink>> DrinksInColumn() const;
    int FoamLevel() const;
    Pose PourPose(std::size_t place, float pouringPointOffset) const;
    engine::Routine Pour(int foamLevel);
    engine::Routine Tilt();
    engine::Routine Fill();
    void StopStreams();
    void Erupt(int foamLevel);

    engine::RoutineHandle action;
    /// In the board's cell order. One can be destroyed while it is held, by a merge that ends just after Start.
    std::vector<Ref<Drink>> drinks;
};
