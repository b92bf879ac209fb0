// One layout in play: its floors, holes, rows, stairs and boss points, and the rounds that are played on them.
#pragma once

#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class DestroyablesGenerator;
class DrinkAdProducer;
class Hole;
class StairsBottlesManager;
class StairsBuilder;
class StairsPath;

class Level : public Component {
public:
    enum class State { Merge, Foam, Stairs };
    /// Holes also covers the boss's one hole.
    enum class Mode { Holes, Stairs };

    /// A round has ended and the board is back.
    static inline Event<> OnActionFinished;

    Ref<engine::MeshRenderer> holesModel;
    Ref<engine::MeshRenderer> bigHoleModel;
    Ref<engine::MeshRenderer> noHolesModel;
    std::vector<Ref<Hole>> holes;
    Ref<Hole> bigHole;
    Ref<DestroyablesGenerator> destroyablesGenerator;
    Ref<StairsBuilder> stairsBuilder;
    Ref<StairsBottlesManager> stairsBottlesManager;
    Ref<SceneObject> bossSpawnPoint;
    Ref<SceneObject> bossInitialPoint;
    /// What the foam and stairs cameras follow.
    Ref<SceneObject> cameraTarget;
    std::vector<Ref<DrinkAdProducer>> drinkAdProducers;
    /// Each of the two waits at the end of a round.
    float onActionFinishedDelay = 0.5f;

    DestroyablesGenerator& GetDestroyablesGenerator() const { return *destroyablesGenerator; }
    StairsBuilder& GetStairsBuilder() const { return *stairsBuilder; }
    StairsBottlesManager& GetStairsBottlesManager() const { return *stairsBottlesManager; }
    SceneObject& BossSpawnPoint() const { return *bossSpawnPoint; }
    SceneObject& BossInitialPoint() const { return *bossInitialPoint; }

    State CurrentState() const { return currentState; }
    Mode CurrentMode() const { return currentMode; }
    void SetCurrentMode(Mode mode) { currentMode = mode; }

    void SetFiveHoles();
    void SetOneHole();
    void SetStairs();
    void RefillDestroyables(bool animate);
    void ClearDestroyables();

    void SetMaterial(const engine::MaterialPtr& material);
    void SpawnEnvironment(const Prefab<Component>& environment);
    void ClearEnvironment();

    void StartGhostDrinkAdProducers();
    void StopGhostDrinkAdProducers();

    // The rounds, in LevelRounds.cpp.

    /// Without a drink in any column no round starts.
    void StartAction();
    bool HasDrinksInColumns() const;
    void StartFoam();
    void StartStairs();
    /// Ends the round: its gold is paid after one wait, and the board is back after a second.
    void StartMerge();
    /// Ends a round that is running or ending without the waits, so that none of it reaches into the next stage.
    void SettleRound();
    bool AreAllHolesFinished() const;
    void ResetFoam();
    void ResetFoamMode();
    void ResetStairsMode();
    void UpdateCameraTarget();
    void Foam_OnFinished();
    void StairsBottlesManagerOnAllBottlesFinished();
    /// From the start of a round until the board is given back, after its gold has been paid.
    bool IsRoundUnderWay() const { return currentState != State::Merge || pending != Pending::Nothing; }

private:
    /// What is left to do of the round that has ended.
    enum class Pending { Nothing, Payout, Return };

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void SetHoles(const engine::MeshRenderer& floor, std::vector<Ref<Hole>> newHoles);
    void ShowFloor(const engine::MeshRenderer& floor);
    void BeginRound(State state);
    void SendBottleDown(StairsPath& path);
    void SwitchCameraAfter(float realSeconds, int cameraIndex);
    void EndRound();
    void PayRound();
    void ReturnToBoard();
    void FollowFoam();
    void FollowBottles();

    State currentState = State::Merge;
    Mode currentMode = Mode::Holes;
    Pending pending = Pending::Nothing;
    std::vector<Ref<Hole>> currentHoles;
    std::vector<Ref<Hole>> activeHoles;
    std::vector<Ref<StairsPath>> activeStairPaths;
    Ref<SceneObject> currentEnvironment;
    Vector3 cameraTargetInitialPosition;
};
