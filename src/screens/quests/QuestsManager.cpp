/*
 * Runs the quests from catalogue to history. OnWake loads or picks the current quests, OnStart
 * binds their conditions and starts them, and each started quest then polls its conditions in
 * routines of its own. A quest that reaches its goal or its limit of fails ends in Finish, which
 * raises a static event, either at once or when a visible row has played its animation.
 * OnQuestFinished answers that event: it moves the quest to a finished list, refills the free
 * places and redraws the history.
 */
#include "screens/quests/QuestsManager.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "level/GameManager.h"
#include "platform/Store.h"
#include "screens/quests/QuestsAdapter.h"
#include "screens/quests/QuestsView.h"
#include "screens/quests/QuestsViewItem.h"

namespace {

constexpr auto QuestsKey = "quests";
/// The condition table addresses each of these.
constexpr int QuestIdsInTable = 34;

/// One current quest in the store: its id, and {currentStepsCount, currentFailsCount}.
struct SavedQuest {
    int Key = 0;
    std::vector<int> Value;

    void Describe(engine::Fields& fields) {
        fields("Key", Key);
        fields("Value", Value);
    }
};

using Quest = QuestsManager::Quest;

/// The lists may hold quests that are gone, if the catalogue ever were replaced; they are passed over.
std::vector<Quest*> Alive(const std::vector<Ref<Quest>>& list) {
    // The result is a separate list, so a caller can walk it while the source changes, as OnStart
    // does when a starting quest finishes and is erased from CurrentQuests.
    std::vector<Quest*> alive;
    for (const auto& quest : list) {
        if (quest) alive.push_back(quest.Get());
    }
    return alive;
}

}  // namespace

// One quest

void Quest::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("Data", Data);
}

// Keeps the conditions, so a quest that was bound once can be reset and started again. The rows
// are only forgotten here; the views still hold them.
void Quest::Initialize() {
    detection.Stop();
    failureDetection.Stop();
    isInitialized = true;
    isStarted = isFinished = isCompleted = isFailed = false;
    CurrentData.CopyFrom(Data);
    QuestsViewItems.clear();
}

void Quest::AssignConditions(Condition stepCompleted) {
    AssignConditions(std::move(stepCompleted), {});
}

// A running Detect has its own copy of the old condition, so new ones take effect at the next
// Start.
void Quest::AssignConditions(Condition stepCompleted, Condition stepFailed) {
    stepCompletedCondition = std::move(stepCompleted);
    stepFailedCondition = std::move(stepFailed);
}

// Conditions must be assigned before this, because an empty one gets no routine. Stopping the old
// routines first keeps a second Start from counting each step twice.
void Quest::Start() {
    isStarted = true;
    detection.Stop();
    failureDetection.Stop();
    auto& runner = *GameManager::Instance;
    if (stepCompletedCondition)
        detection = runner.StartRoutine(Detect(*this, stepCompletedCondition, &Quest::ConsiderOneStepCompleted));
    if (stepFailedCondition)
        failureDetection = runner.StartRoutine(Detect(*this, stepFailedCondition, &Quest::ConsiderOneStepFailed));
    engine::Log::Info("<color=orange>Quest '{0}' is started.</color>", Data.description);

    // The game may have closed while the last step's animation played, before the quest could move on.
    if (CurrentData.IsCompleted()) {
        Complete();
    } else if (CurrentData.IsFailed()) {
        Fail();
    }
}

// Counts at most once per frame: a condition that holds in frames 10 and 11 gives two steps. The
// quest is tested again after each wait, since it may be gone by then.
engine::Routine Quest::Detect(Ref<Quest> quest, Condition condition, void (Quest::*count)()) {
    while (quest) {
        while (quest && !condition()) co_await engine::NextFrame();
        if (!quest) co_return;
        ((*quest).*count)();
        // The condition still holds for the rest of this frame, so without this wait the loop
        // would go round without ever yielding.
        co_await engine::NextFrame();
    }
}

// The count rises before the text and the event, so listeners of OnStepCompleted see the new count
// on a quest that this step has not finished yet.
void Quest::ConsiderOneStepCompleted() {
    if (isFinished) return;

    CurrentData.ConsiderOneStepCompleted();
    ShowProgress();
    OnStepCompleted.Raise(*this);
    for (const auto& row : QuestsViewItems) {
        if (row) row->PlayCompleteStepAnimation();
    }
    if (CurrentData.IsCompleted()) Complete();
}

void Quest::ConsiderOneStepFailed() {
    if (isFinished) return;

    CurrentData.ConsiderOneStepFailed();
    ShowProgress();
    OnStepFailed.Raise(*this);
    // The progress text prints steps only, so this flash is what tells the player of a fail.
    for (const auto& row : QuestsViewItems) {
        if (row) row->PlayFailStepAnimation();
    }
    if (CurrentData.IsFailed()) Fail();
}

void Quest::ShowProgress() {
    if (!isStarted || isCompleted || isFailed) return;
    for (const auto& row : QuestsViewItems) {
        if (row) row->SetProgress(*this);
    }
}

// With no visible row the next quest may already have started by the time this logs, because
// Finish then raises the event before it returns.
void Quest::Complete() {
    Finish(true);
    engine::Log::Info("<color=green>Quest {0} is completed!</color>", Data.description);
}

void Quest::Fail() {
    Finish(false);
    engine::Log::Info("<color=red>Quest {0} is failed.</color>", Data.description);
}

// The first outcome wins, and any later call returns at once. The flags are set before the event
// because OnQuestFinished chooses the list by IsCompleted.
void Quest::Finish(bool completed) {
    if (isFinished) return;

    detection.Stop();
    failureDetection.Stop();
    isFinished = true;
    (completed ? isCompleted : isFailed) = true;

    // The first row in sight moves the quest on once its animation has ended.
    auto& onFinished = completed ? OnCompleted : OnFailed;
    // Just one row gets the callback, so the event comes once however many views show the quest.
    // With row A hidden and B and C visible, B carries it and C plays with an empty one.
    bool isAwaited = false;
    for (const auto& row : QuestsViewItems) {
        if (!row) continue;
        Callback then;
        if (!isAwaited && row->IsActiveAndEnabled()) {
            isAwaited = true;
            // The event is static, so the captured reference outlives this call; the quest is held
            // by a Ref and tested, as the animation ends much later.
            then = [quest = Ref<Quest>(*this), &onFinished] {
                if (quest) onFinished.Raise(*quest);
            };
        }
        completed ? row->PlayCompleteAnimation(then) : row->PlayFailAnimation(then);
    }
    if (!isAwaited) onFinished.Raise(*this);
}

// The manager

void QuestsManager::Describe(engine::Fields& fields) {
    fields("maxQuestsCount", maxQuestsCount);
    fields("refillQuestsAutomatically", refillQuestsAutomatically);
    fields("quests", quests);
    // The checks below are for data being read; writing ends here.
    if (!fields.IsReading()) return;

    fields.Require(maxQuestsCount >= 0, "maxQuestsCount", "must be at least 0");
    std::set<int> ids;
    for (const auto& quest : quests) {
        // GetQuestById stops at the first match, so a second quest with the same id could never be
        // reached.
        fields.Require(ids.insert(quest.Id).second, "quests", "has quest " + std::to_string(quest.Id) + " twice");
    }
    // Ids 0 to 33 must all be present; higher ones pass as well.
    for (int id = 0; id < QuestIdsInTable; ++id) {
        fields.Require(ids.contains(id), "quests", "has no quest with Id " + std::to_string(id));
    }
}

// Keeps Load inside the catalogue: with a maximum of 3 and only 2 quests it gives 2.
int QuestsManager::MaxLevelsCount() const {
    return std::min(maxQuestsCount, static_cast<int>(quests.size()));
}

// The views and the list are emptied before Load, which appends to both. Nothing starts yet, since
// the conditions are bound in OnStart.
void QuestsManager::OnWake() {
    Instance = *this;
    for (const auto& view : questsViews) view->Clear();
    CurrentQuests.clear();
    ClearHistory();
    Load();
}

// The events are shared by all quests, so one subscription covers the whole catalogue.
void QuestsManager::OnEnable() {
    Quest::OnCompleted.Add(*this, &QuestsManager::OnQuestFinished);
    Quest::OnFailed.Add(*this, &QuestsManager::OnQuestFinished);
}

void QuestsManager::OnDisable() {
    Quest::OnCompleted.Remove(*this, &QuestsManager::OnQuestFinished);
    Quest::OnFailed.Remove(*this, &QuestsManager::OnQuestFinished);
}

void QuestsManager::OnStart() {
    // Has to come before the loop, because Start looks at the conditions only once.
    Adapter->AssignConditions(*this);
    // A quest that completes as it starts makes way for another at once.
    for (auto* quest : Alive(CurrentQuests)) {
        if (!quest->IsStarted()) quest->Start();
    }
    UpdateHistoryViews();
}

void QuestsManager::Load() {
    // Each quest of the catalogue at most once, each with its two counts.
    const auto most = std::max<std::size_t>(quests.size(), 2);
    // The empty optional tells a store without the key from one that holds a list.
    const auto saved = platform::Saves().Get<std::optional<std::vector<SavedQuest>>>(QuestsKey, std::nullopt, most);
    if (!saved) {
        for (int i = 0; i < MaxLevelsCount(); ++i) AddQuest(quests[static_cast<std::size_t>(i)]);
    } else {
        // If an id is stored twice, the first entry's counts stay and the later entry is ignored.
        for (const auto& [id, counts] : *saved) {
            auto* quest = GetQuestById(id);
            if (!quest) {
                engine::Log::Warning(
                    "<color=orange>The saved quest {0} is not in the catalogue, and is dropped.</color>", id);
            } else if (std::ranges::find(CurrentQuests, Ref<Quest>(*quest)) == CurrentQuests.end()) {
                AddQuest(*quest, counts);
            }
        }
    }
    isLoaded = true;
}

void QuestsManager::Save() const {
    if (!isLoaded) return;

    std::vector<SavedQuest> saved;
    // A quest whose finishing animation still plays is in this list too, with its final counts,
    // which is why Start tests for a finished quest.
    for (const auto* quest : Alive(CurrentQuests)) saved.push_back({quest->Id, quest->CurrentData.CreateSaveData()});
    if (saved.empty()) {
        // Without the key, the next Load begins again with the first quests of the catalogue.
        platform::Saves().Delete(QuestsKey);
    } else {
        platform::Saves().Set(QuestsKey, saved);
    }
}

// Initialize copies the template over CurrentData, so saved counts must be loaded after it. The
// rows come last, because they print the counts as they are created.
void QuestsManager::AddQuest(Quest& quest, const std::optional<std::vector<int>>& loadedData) {
    if (loadedData) {
        if (!quest.IsInitialized()) quest.Initialize();
        quest.CurrentData.LoadSaveData(*loadedData);
    } else {
        quest.Initialize();
    }
    CurrentQuests.emplace_back(quest);
    for (const auto& view : questsViews) quest.QuestsViewItems.emplace_back(view->CreateQuestViewItem(quest));
}

// The quest must change lists before the refill, which looks for the biggest id in use. With 0, 1
// and 2 current and 2 finishing, the refill finds 2 in CompletedQuests and adds 3; were it in
// neither list, 2 would be picked again.
void QuestsManager::OnQuestFinished(Quest& quest) {
    engine::Log::Info("OnQuestFinished {0}", quest.Data.description);
    std::erase(CurrentQuests, Ref<Quest>(quest));
    for (const auto& view : questsViews) view->RemoveQuestViewItem(quest);
    (quest.IsCompleted() ? CompletedQuests : FailedQuests).emplace_back(quest);
    if (refillQuestsAutomatically) RefillQuests(true);
    UpdateHistoryViews();
}

// Takes the ids that follow the biggest one in use, one for each free place. With a maximum of 3
// and only quest 4 current, it tries 5 and 6; an id that is not in the catalogue leaves its place
// empty.
void QuestsManager::RefillQuests(bool autostart) {
    int id = FindBiggestFinishedQuestId();
    if (id == -1) return engine::Log::Info("<color=orange>Refill but no more quests!</color>");

    const int missing = maxQuestsCount - static_cast<int>(CurrentQuests.size());
    for (int place = 0; place < missing; ++place) {
        ++id;
        engine::Log::Info("Refill: GetQuestById({0})", id);
        if (auto* quest = GetQuestById(id)) {
            AddQuest(*quest);
            if (autostart) quest->Start();
        } else {
            engine::Log::Info("<color=orange>No more quest => the last one just completed.</color>");
        }
    }
}

// Current quests count too, so that a refill can't pick one that already runs: with 2 finished and
// 3 and 4 current the answer is 4.
int QuestsManager::FindBiggestFinishedQuestId() const {
    int biggest = -1;
    for (const auto* list : {&CurrentQuests, &CompletedQuests, &FailedQuests}) {
        for (const auto* quest : Alive(*list)) biggest = std::max(biggest, quest->Id);
    }
    return biggest;
}

// The pointer leads into the catalogue vector itself, so it is good only while that vector is not
// resized.
QuestsManager::Quest* QuestsManager::GetQuestById(int id) {
    const auto found = std::ranges::find(quests, id, &Quest::Id);
    return found == quests.end() ? nullptr : &*found;
}

void QuestsManager::AssignConditions(int questId, Condition stepCompletedCondition, Condition stepFailedCondition) {
    if (auto* quest = GetQuestById(questId))
        quest->AssignConditions(std::move(stepCompletedCondition), std::move(stepFailedCondition));
}

// The history views also show current quests, and those rows go as well until UpdateHistoryViews
// draws them again.
void QuestsManager::ClearHistory() {
    CompletedQuests.clear();
    FailedQuests.clear();
    for (const auto& view : historyQuestsViews) view->Clear();
}

// Rebuilds each view from nothing. These rows are not added to QuestsViewItems, so steps don't
// update them between rebuilds.
void QuestsManager::UpdateHistoryViews() {
    const int finished = static_cast<int>(CompletedQuests.size() + FailedQuests.size());
    const auto current = Alive(CurrentQuests);
    // Finished quests take their places first. With a maximum of 3, one finished and three
    // current, two current ones are shown; a negative result shows none.
    const int roomLeft = std::min(maxQuestsCount - finished, static_cast<int>(current.size()));
    for (const auto& view : historyQuestsViews) {
        view->Clear();
        for (auto* quest : Alive(CompletedQuests)) view->CreateQuestViewItem(*quest).PlayCheckmarkSuccessAnimation({});
        for (auto* quest : Alive(FailedQuests)) view->CreateQuestViewItem(*quest).PlayCheckmarkFailAnimation({});
        for (int i = 0; i < roomLeft; ++i) view->CreateQuestViewItem(*current[static_cast<std::size_t>(i)]);
    }
}
