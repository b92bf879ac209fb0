// The quests that run beside the game: a catalogue in order, a few of them current at once, and the ones finished on
// this level. A finished quest makes way for the next one of the catalogue. Only the current quests are saved.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/Vocabulary.h"
#include "screens/quests/QuestData.h"

class QuestsAdapter;
class QuestsView;
class QuestsViewItem;

class QuestsManager : public Component {
public:
    /// True in a frame in which one step, or one fail, happened.
    using Condition = std::function<bool()>;

    class Quest : public engine::Referable {
    public:
        static inline Event<Quest&> OnStepCompleted;
        static inline Event<Quest&> OnCompleted;
        static inline Event<Quest&> OnStepFailed;
        static inline Event<Quest&> OnFailed;

        /// Fixes which game event counts a step.
        int Id = 0;
        /// The template.
        QuestData Data;
        /// The run-time copy that holds the counts.
        QuestData CurrentData;
        /// The quest's rows in the current-quest views.
        std::vector<Ref<QuestsViewItem>> QuestsViewItems;

        bool IsInitialized() const { return isInitialized; }
        bool IsStarted() const { return isStarted; }
        bool IsFinished() const { return isFinished; }
        bool IsCompleted() const { return isCompleted; }
        bool IsFailed() const { return isFailed; }

        /// Afresh, from the template.
        void Initialize();
        /// Without a fail condition.
        void AssignConditions(Condition stepCompleted);
        void AssignConditions(Condition stepCompleted, Condition stepFailed);

        /// Watches for steps and fails. A quest without a step condition never counts one.
        void Start();
        void ConsiderOneStepCompleted();
        void ConsiderOneStepFailed();
        void Complete();
        void Fail();

        void Describe(engine::Fields& fields);

    private:
        void Finish(bool completed);
        void ShowProgress();
        static engine::Routine Detect(Ref<Quest> quest, Condition condition, void (Quest::*count)());

        Condition stepCompletedCondition;
        Condition stepFailedCondition;
        engine::RoutineHandle detection;
        engine::RoutineHandle failureDetection;
        bool isInitialized = false;
        bool isStarted = false;
        bool isFinished = false;
        bool isCompleted = false;
        bool isFailed = false;
    };

    static inline Ref<QuestsManager> Instance;

    Ref<QuestsAdapter> Adapter;
    /// The catalogue, in order. Nothing adds to it once the scene is built.
    std::vector<Quest> quests;
    /// Each current quest has one row in each of these.
    std::vector<Ref<QuestsView>> questsViews;
    /// The quests finished on this level, then the current ones.
    std::vector<Ref<QuestsView>> historyQuestsViews;
    int maxQuestsCount = 3;
    bool refillQuestsAutomatically = true;

    std::vector<Ref<Quest>> CurrentQuests;
    std::vector<Ref<Quest>> CompletedQuests;
    std::vector<Ref<Quest>> FailedQuests;

    void Describe(engine::Fields& fields);

    int MaxLevelsCount() const;

    void Save() const;
    void ClearHistory();
    void UpdateHistoryViews();
    void AssignConditions(int questId, Condition stepCompletedCondition, Condition stepFailedCondition);
    /// The first catalogue quest with that id.
    Quest* GetQuestById(int id);
    void RefillQuests(bool autostart);
    /// Of the current and the finished quests; -1 when there are none.
    int FindBiggestFinishedQuestId() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Load();
    void AddQuest(Quest& quest, const std::optional<std::vector<int>>& loadedData = std::nullopt);
    void OnQuestFinished(Quest& quest);

    /// Until then a save would wipe what the store holds.
    bool isLoaded = false;
};
