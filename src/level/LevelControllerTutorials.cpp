// The level controller's guided sequences.
#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/MergeSystem.h"
#include "merge/grid/Grid.h"
#include "merge/items/Item.h"
#include "platform/Store.h"
#include "screens/HUD.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/popups/HintPopup.h"
#include "ui/tutorial/TutorialViewMask.h"
#include "ui/tutorial/TutorialViewMerge.h"
#include "ui/tutorial/TutorialViewTap.h"

using engine::Heard;
using engine::NextFrame;
using engine::Routine;
using engine::Seconds;

namespace {

// Completion flags are stored under these keys. LoadTutorials reads a missing one as false, so a
// new save starts with both sequences still to do.
constexpr auto TutorialKey = "isTutorialCompleted";
constexpr auto BoxesTutorialKey = "IsBoxesMergeTutorialCompleted";

constexpr float StepPause = 0.5f;
constexpr float BoxesPause = 0.8f;
constexpr std::uint64_t SecondDrinkGold = 50;

/// Two items that could merge, for as long as both exist.
struct Pair {
    Ref<Item> from;
    Ref<Item> to;

    explicit operator bool() const { return from && to; }
};

MergeSystem& Board() {
    return GameManager::Instance->MergeSystem();
}

// Takes the first other item of the same level, with `item` as `from`. Emptied references are
// skipped, and the address check keeps an item that is in the list from pairing with itself. The
// result is an empty pair when nothing matches.
Pair PairWith(Item& item, const std::vector<Ref<Item>>& items) {
    for (const auto& other : items) {
        if (other && other.Get() != &item && other->Level() == item.Level()) return {item, other};
    }
    return {};
}

// Searches in list order. For levels 1, 2, 2, 1 it returns the first and the last item, because
// the first 1 is tried before either 2.
Pair FirstPair(const std::vector<Ref<Item>>& items) {
    for (const auto& item : items) {
        if (!item) continue;
        if (const auto pair = PairWith(*item, items)) return pair;
    }
    return {};
}

/// Keeps a pair of equal boxes, preferring the newest box.
struct BoxesWatch : engine::Referable {
    Pair pair = FirstPair(Board().Boxes());

    BoxesWatch() { Board().OnBoxSpawned.Add(*this, &BoxesWatch::OnBoxSpawned); }

    // A new box without an equal leaves the earlier pair in place.
    void OnBoxSpawned(Item& box) {
        if (const auto newer = PairWith(box, Board().Boxes())) pair = newer;
    }
};

// StopPointing undoes this, so each step that points has to reach it on every way out of its wait.
void PointAt(HyperCasualButton& button) {
    auto& hud = *HUD::Instance;
    hud.TutorialMaskAction().Show(button.Object());
    hud.GetTutorialViewTap().Object().SetPosition(button.Object().Position());
    hud.GetTutorialViewTap().Show();
}

void StopPointing() {
    HUD::Instance->TutorialMaskAction().Hide();
    HUD::Instance->GetTutorialViewTap().Hide();
}

Routine TeachRound() {
    auto& startButton = HUD::Instance->StartButton();
    // Listening begins before the button becomes active, so that no click can come too early to be
    // noticed.
    const Heard started(startButton.onClicked);
    startButton.Activate();
    PointAt(startButton);
    // The first drink may not have been bought (a damaged save), and Start then starts nothing.
    while (!started && LevelsGenerator::Instance->CurrentLevel().HasDrinksInColumns()) co_await NextFrame();

    StopPointing();
    // Without a started round there is no end to wait for, and the loop below would hold up the
    // tutorial.
    if (!started) co_return;
    const Heard finished(Level::OnActionFinished);
    while (!finished) co_await NextFrame();
}

// Both a free cell and enough gold are needed. TeachPurchase asks again on every frame, since
// either can change while it waits.
bool CanBuy() {
    return Board().GetGrid().IsFree() && CurrencyController::Instance->Gold().Amount() >= Board().CurrentPrice();
}

Routine TeachPurchase() {
    // The gold has to arrive before the loop first asks CanBuy. Otherwise a balance below the
    // price would end the step at once.
    CurrencyController::Instance->Gold().Add(SecondDrinkGold);
    const Heard bought(Board().OnItemBought);
    PointAt(HUD::Instance->BuyButton());
    // The mask blocks everything else, so it must never wait on a button that cannot work.
    while (!bought && CanBuy()) co_await NextFrame();

    StopPointing();
}

// Both items must exist at the call, because they are dereferenced without a check; the callers
// test the pair first. The pair is taken by value, so the suspended routine holds its own
// references. The event is passed by pointer and has to outlive the wait.
Routine TeachMerge(Pair pair, Event<Item&>* onMerged) {
    const Heard merged(*onMerged);
    // One hand at a time: a tap hint that is still fading out goes at once.
    HUD::Instance->GetTutorialViewTap().HideNow();
    HUD::Instance->TutorialMerge().SetTargets(pair.from->Object(), pair.to->Object());
    HUD::Instance->TutorialMerge().Show();
    while (!merged) co_await NextFrame();

    HUD::Instance->TutorialMerge().Hide();
}

}  // namespace

void LevelController::LoadTutorials() {
    isTutorialCompleted = platform::Saves().Get(TutorialKey, false);
    isBoxesMergeTutorialCompleted = platform::Saves().Get(BoxesTutorialKey, false);
}

// Stopping the previous run first keeps two copies of one sequence from driving the same hints.
// Each sequence has its own handle, so restarting one leaves the others running.
void LevelController::Restart(engine::RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

void LevelController::StartTutorial() {
    Restart(tutorial, Tutorial());
}

void LevelController::StopTutorial() {
    tutorial.Stop();
}

void LevelController::StartBoxesMergeTutorial() {
    Restart(boxesTutorial, BoxesMergeTutorial());
}

void LevelController::StartProgressHint() {
    Restart(progressHint, ProgressHint());
}

void LevelController::StartLevelHint() {
    Restart(levelHint, LevelHint());
}

Routine LevelController::Tutorial() {
    // The first drink is bought for the player, so that TeachRound has something to send off.
    Board().BuyItem();
    HUD::Instance->StartButton().Deactivate();
    HUD::Instance->HomeButton().Deactivate();
    co_await Seconds(StepPause);

    co_await TeachRound();
    co_await Seconds(StepPause);

    co_await TeachPurchase();

    // The purchase step can end without a purchase, and the drinks on the board can differ in
    // level. The merge step is then skipped, and the tutorial still completes.
    const auto drinks = FirstPair(Board().Items());
    if (drinks) {
        // Start stays off during the merge step, so that a round cannot take the player away from
        // the two drinks.
        HUD::Instance->StartButton().Deactivate();
        co_await TeachMerge(drinks, &Board().OnMerge);
        HUD::Instance->StartButton().Activate();
    }

    HUD::Instance->HomeButton().Activate();
    // Completion is recorded only here, after the last step. A run that is stopped earlier leaves
    // the stored flag as it was.
    isTutorialCompleted = true;
    platform::Saves().Set(TutorialKey, true);
}

Routine LevelController::BoxesMergeTutorial() {
    // A box can be unpacked during the pause; the search then goes on.
    Pair boxes;
    while (!boxes) {
        while (!FirstPair(Board().Boxes())) co_await NextFrame();

        // The watch lives for one pass of the loop. It begins with a pair already on the board and
        // moves on to newer boxes that spawn during the pause. If either box of its pair is gone
        // by the end, the pair tests false and the search repeats.
        BoxesWatch watch;
        co_await Seconds(BoxesPause);
        boxes = watch.pair;
    }

    co_await TeachMerge(boxes, &Board().OnBoxesMerge);

    isBoxesMergeTutorialCompleted = true;
    platform::Saves().Set(BoxesTutorialKey, true);
}

Routine LevelController::ProgressHint() {
    HUD::Instance->HintProgressionPopup().Show();
    while (!HUD::Instance->HintProgressionPopup().IsHidden()) co_await NextFrame();

    HUD::Instance->HintProgressionPopup().Hide();
    // Only the member changes here; unlike the tutorials, this routine writes nothing to the save.
    // LevelHint does the same.
    isProgressionHintCompleted = true;
}

Routine LevelController::LevelHint() {
    HUD::Instance->LevelHintPopup().Show();
    HUD::Instance->LevelHintMask().Show();
    while (!HUD::Instance->LevelHintPopup().IsHidden()) co_await NextFrame();

    HUD::Instance->LevelHintPopup().Hide();
    HUD::Instance->LevelHintMask().Hide();
    isLevelHintCompleted = true;
}
