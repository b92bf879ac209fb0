// A level's progress and difficulty: the gifts popped against its goal, the objects per row and the rounds tried.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Destroyable;

class ProgressionController : public Component {
public:
    struct CountRule {
        int level = 0;
        int count = 0;

        bool IsEmpty() const { return level == 0 || count == 0; }
        void Describe(engine::Fields& fields);
    };

    static inline Ref<ProgressionController> Instance;

    std::vector<CountRule> giftsRules;
    std::vector<CountRule> destroyablesCountRules;
    /// The goal of levels without a rule: x on even levels, y on odd ones.
    Vector2Int initialGiftsCount{3, 4};
    int initialDestroyablesCount = 6;

    void Describe(engine::Fields& fields);

    int GetGiftsCountFor(int level) const;
    /// The objects below the gift in each row, or the filled steps of the stairs. Fewer after many rounds.
    int GetDestroyablesCountFor(int level) const;

    int CurrentGiftsCount() const { return currentGiftsCount; }
    void AddGift();
    /// The count stays at the goal from the last gift until the level's reward is taken, so that a game that ends
    /// in between starts with the level's end. Then it starts again from zero.
    void SettleGoal();
    /// One slot for each gift of the current level's goal, those already popped marked.
    void RebuildGiftBar() const;

    int TriesCount() const { return triesCount; }
    void SetTriesCount(int count) { triesCount = count; }
    void IncrementTry() { ++triesCount; }
    void Reset() { triesCount = 0; }

    void Load();
    void Save() const;

private:
    void OnWake() override;
    void OnStart() override;

    /// Exactly at the goal, which is where the last gift leaves the count.
    bool IsGoalReached() const;
    void ResumeAtGoal();
    void AnnounceNextObject();
    void OpenNewItemWindow(const Prefab<Destroyable>& object, int level);

    int currentGiftsCount = 0;
    int triesCount = 0;
};
