// The level flow: it owns the stage number and carries the player from the menu through a stage to the next one.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Gift;

class LevelController : public Component {
public:
    static inline Ref<LevelController> Instance;

    bool enableBonusLevel = false;
    /// With a period of 0 only the forced levels are of the kind.
    int bonusLevelEachNthLevel = 4;
    std::vector<int> bonusLevelForcedLevels;
    bool enableBossLevel = false;
    int bossLevelEachNthLevel = 5;
    std::vector<int> bossLevelForcedLevels;
    int unlockMultiVideosCellsGroupAtLevel = 50;
    int levelsCountToUnlockStairsMode = 10;

    /// Not raised for a start that follows the Home button.
    Event<> OnLevelStart;
    Event<> OnLevelComplete;
    Event<> OnLevelFail;
    Event<> OnChestWindow;

    void Describe(engine::Fields& fields);

    /// From 1.
    int CurrentLevel() const { return currentLevel; }
    /// Stays true in the menu that the Home button leads to.
    bool IsOnLevel() const { return isOnLevel; }
    bool IsLevelCompleted() const { return isLevelCompleted; }
    bool IsLevelFailed() const { return isLevelFailed; }
    bool IsCurrentLevelIsBonus() const { return isBonus; }
    bool IsCurrentLevelIsBoss() const { return isBoss; }
    /// From the Home button until the next start.
    bool IsLevelRestarted() const { return isLevelRestarted; }
    void SetLevelRestarted(bool restarted) { isLevelRestarted = restarted; }

    bool IsBonusLevel(int levelNumber) const;
    bool IsBossLevel(int levelNumber) const;
    void TryToMarkAsBonus();
    void TryToMarkAsBoss();

    void StartLevelHoles();
    void StartLevelStairs();
    void StartLevel();
    void FinishLevel();
    void CompleteLevel();
    void LoseLevel();

    /// The level's reward is paid. From here on the save holds the next level, saved now in the same commit as the
    /// wallet, so that a game that ends before the next level loads goes on with it.
    void SaveThatLevelRewardIsTaken();
    void LoadNextLevel();
    void RestartLevel();
    void LoadLevel(int levelIndex);
    void SetCurrentLevelNumber(int number);
    void SetDebugLevel20();
    void OnLevelReset();
    /// Sets the layout up for the next round.
    void ResetStage();
    void SelectMainVirtualCamera();

    bool IsStairsModeUnlocked() const { return currentStairsModeCompletedLevels >= levelsCountToUnlockStairsMode; }
    bool IsLastPlayedModeWasStairs() const { return isLastPlayedModeWasStairs; }
    bool WasStairsModeStartedOnce() const { return wasStairsModeStartedOnce; }
    void IncrementStairsModeCompletedLevels();
    void UnlockStairsMode();
    void UpdateStairsModeButtonNewIcon();

    void Save() const;
    /// Saves every manager, but nothing before the first-run tutorial is completed.
    void SaveAll() const;

    bool IsTutorialCompleted() const { return isTutorialCompleted; }
    bool IsBoxesMergeTutorialCompleted() const { return isBoxesMergeTutorialCompleted; }
    bool IsProgressionHintCompleted() const { return isProgressionHintCompleted; }
    bool IsLevelHintCompleted() const { return isLevelHintCompleted; }
    void StartTutorial();
    void StopTutorial();
    void StartBoxesMergeTutorial();
    void StartProgressHint();
    void StartLevelHint();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void UpdateKind();
    void SetUpLayout(bool animate);
    void OnPrepareLevel();
    void UpdateMapView();
    void UpdateLevelLimitedGroup();
    void UpdateStairsModeButton();
    void SaveThatStairsLevelWasStarted();
    /// What the next level starts from; once the level's reward is taken, also in the save.
    void SettleLevelEnd();
    void OnGiftPopped(Gift& gift);

    // In LevelControllerTutorials.cpp.
    void LoadTutorials();
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    engine::Routine Tutorial();
    engine::Routine BoxesMergeTutorial();
    engine::Routine ProgressHint();
    engine::Routine LevelHint();

    engine::RoutineHandle tutorial;
    engine::RoutineHandle progressHint;
    engine::RoutineHandle levelHint;
    engine::RoutineHandle boxesTutorial;

    int currentLevel = 1;
    /// Never both.
    bool isBonus = false;
    bool isBoss = false;
    bool isOnLevel = false;
    bool isLevelCompleted = false;
    bool isLevelFailed = false;
    bool isLevelRestarted = false;
    /// From the level's reward until the next level is loaded.
    bool isLevelEndSettled = false;
    /// The last level whose completion was counted toward the stairs mode and the quests: a level counts once, also
    /// when a game left in its completed window completes it again.
    int lastCompletedLevel = 0;

    int currentStairsModeCompletedLevels = 0;
    bool isLastPlayedModeWasStairs = false;
    bool wasStairsModeStartedOnce = false;

    bool isTutorialCompleted = false;
    bool isBoxesMergeTutorialCompleted = false;
    bool isProgressionHintCompleted = false;
    bool isLevelHintCompleted = false;
};
