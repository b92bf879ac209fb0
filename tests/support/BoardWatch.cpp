/*
 * Hooks into the player's after-frame callback and compares successive frames of the running game.
 * AfterFrame makes a fresh Game record whenever a new run starts, takes a Snapshot, and calls
 * Check only when the board was out of reach on both the last frame and this one. The event counts
 * and the snapshot are stored at the very end, so the checks can still read the old ones. A broken
 * rule leaves the callback as a std::runtime_error that describes the screen.
 */
#include "support/BoardWatch.h"

#include "engine/canvas/EventSystem.h"
#include "level/CurrencyController.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/input/InputController.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/MergeSystem.h"
#include "merge/items/Item.h"
#include "screens/HUD.h"
#include "screens/daily/DailyRewardsPopup.h"
#include "screens/quests/QuestsManager.h"
#include "services/ads/AdBreakCover.h"
#include "services/ads/NoConnectionWindow.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/popups/UIPopup.h"
#include "ui/windows/UI.h"

namespace {

/// Popups are made from templates as their managers start.
constexpr int FramesBetweenLooksForPopups = 30;

}  // namespace

/// What the watch knows of one run of the game.
struct BoardWatch::Game {
    // Windows and covers are gathered once, here, so a run watches those that its scene holds on
    // its first watched frame. Popups are looked for again and again instead, by LookForPopups.
    explicit Game(Player& player)
        : board(player.Get<MergeSystem>()),
          picked(board->OnItemPicked),
          dropped(board->OnItemDropped),
          merged(board->OnMerge),
          bought(board->OnItemBought),
          rewarded(CurrencyController::Instance->OnReward),
          questsCompleted(QuestsManager::Quest::OnCompleted) {
        auto& root = player.Game().GetScene().Root();
        for (auto* window : root.FindAllInChildren<UIWindow>()) {
            if (window != HUD::Instance.Get()) windows.emplace_back(*window);
        }
        for (auto* notice : root.FindAllInChildren<NoConnectionWindow>()) covers.emplace_back(notice->Object());
        if (AdBreakCover::Instance) covers.emplace_back(AdBreakCover::Instance->Object());
    }

    void LookForPopups(Player& player) {
        popups.clear();
        for (auto* popup : player.Game().GetScene().Root().FindAllInChildren<UIPopup>()) {
            popups.emplace_back(*popup);
            if (auto* daily = dynamic_cast<DailyRewardsPopup*>(popup)) dailyRewards = *daily;
        }
    }

    /// Empty once the game has stopped: a game that starts again is a new run.
    Ref<MergeSystem> board;
    engine::Heard picked, dropped, merged, bought, rewarded, questsCompleted;
    std::vector<Ref<UIWindow>> windows;
    std::vector<Ref<UIPopup>> popups;
    /// It lists the rewards of every day, the one that is claimed among them.
    Ref<DailyRewardsPopup> dailyRewards;
    std::vector<Ref<SceneObject>> covers;
    int framesToLookForPopups = 0;
    // The counts as they stood on the frame before; an event has happened when the new count
    // differs.
    Counts counts;
    /// Gold that came with no reward in sight, on the frame before.
    std::uint64_t unexplainedGold = 0;
};

// The former callback runs first, so the watch judges the frame after it. Watches on one player
// must be destroyed in the reverse order of their making, since each puts back the callback that
// it found.
BoardWatch::BoardWatch(Player& player) : player(player), previousAfterFrame(std::move(player.afterFrame)) {
    player.afterFrame = [this] {
        if (previousAfterFrame) previousAfterFrame();
        AfterFrame();
    };
}

BoardWatch::~BoardWatch() {
    player.afterFrame = std::move(previousAfterFrame);
}

bool BoardWatch::IsHeld() const {
    // Covers are kept as scene objects, windows and popups as components, hence the two tests. A
    // Ref that has become empty counts as not shown.
    const auto isShown = [](const auto& thing) { return thing && thing->IsActiveInScene(); };
    const auto isComponentShown = [](const auto& thing) { return thing && thing->Object().IsActiveInScene(); };
    return std::ranges::any_of(game->windows, isComponentShown) ||
           std::ranges::any_of(game->popups, isComponentShown) || std::ranges::any_of(game->covers, isShown) ||
           LevelsGenerator::Instance->CurrentLevel().IsRoundUnderWay();
}

BoardWatch::Snapshot BoardWatch::Take() const {
    Snapshot snapshot{.isHeld = IsHeld(),
                      .gold = CurrencyController::Instance->Gold().Amount(),
                      .collectedGold = CurrencyController::Instance->CollectedGoldPerRound(),
                      .flyingCoins = UI::Instance->AttractablePSGold().ActiveCount()};
    // Items and boxes share one map. Their addresses serve as identities to compare and are not
    // followed, so an item may be gone by the next frame.
    for (const auto& items : {game->board->Items(), game->board->Boxes()}) {
        for (const auto& item : items) {
            if (item) snapshot.cellOfItem[item.Get()] = item->GetCell().Get();
        }
    }
    return snapshot;
}

void BoardWatch::AfterFrame() {
    if (!player.IsRunning()) return;
    if (!game || !game->board) {
        game = std::make_unique<Game>(player);
        // The old snapshot belongs to the former run. Emptied, its isHeld is false, so the first
        // frame of a run is not checked against it.
        last = {};
    }
    // The count starts at 0, so the first frame of a run looks at once. It is then set to 30 and
    // reaches 0 again 30 frames later.
    if (--game->framesToLookForPopups <= 0) {
        game->LookForPopups(player);
        game->framesToLookForPopups = FramesBetweenLooksForPopups;
    }

    auto now = Take();
    const Counts counts{game->picked.Count(), game->dropped.Count(), game->merged.Count(), game->bought.Count(),
                        game->rewarded.Count() + game->questsCompleted.Count()};
    // A frame on which the board goes out of reach or comes back is let through, since a change
    // between the two may still be the player's own.
    if (last.isHeld && now.isHeld) Check(now, counts);
    // This check and the next stand outside the isHeld condition, so they apply in open play as
    // well.
    if (engine::EventSystem::Current().IsPressHeld() && counts.picks != game->counts.picks) {
        throw std::runtime_error(
            fmt::format("A press that began as a screen went away picked an item. {}", player.DescribeScreen()));
    }
    const auto& pointer = *InputController::Instance;
    if (game->board->IsItemPicked() && !pointer.GetPointerHeld() && !pointer.GetPointerDown()) {
        throw std::runtime_error(
            fmt::format("A drink stayed lifted with no press to hold it. {}", player.DescribeScreen()));
    }
    game->counts = counts;
    last = std::move(now);
}

void BoardWatch::Check(const Snapshot& now, const Counts& counts) {
    const auto fail = [&](const std::string& what) {
        throw std::runtime_error(fmt::format("The board moved while it was out of the player's reach: {}. {}", what,
                                             player.DescribeScreen()));
    };
    if (counts.picks != game->counts.picks) fail("an item was picked");
    if (counts.drops != game->counts.drops) fail("an item was dropped");
    if (counts.merges != game->counts.merges) fail("two items merged");
    for (const auto& [item, cell] : last.cellOfItem) {
        const auto found = now.cellOfItem.find(item);
        // fail throws, so the next line does not read the end iterator. The loop goes over the
        // older items, so one that newly appears passes.
        if (found == now.cellOfItem.end()) fail("an item went from the board");
        if (found->second != cell) fail("an item changed its cell");
    }

    // The first-run tutorial buys a drink as the menu fades out.
    const bool isBought = counts.purchases != game->counts.purchases;
    if (now.gold < last.gold && !isBought) fail(fmt::format("the gold fell from {} to {}", last.gold, now.gold));
    // Below this line the gold has not fallen, so the unsigned subtraction cannot wrap.
    if (now.gold < last.gold) return;
    const std::uint64_t rise = now.gold - last.gold + std::exchange(game->unexplainedGold, 0);
    if (rise == 0) return;
    const bool isLevelOrVideoReward = counts.rewards != game->counts.rewards;
    // With 80 collected before and 0 now, a rise of up to 80 is the round's pay; a rise of 90
    // needs another reason.
    const bool isRoundPaid = last.collectedGold > 0 && now.collectedGold == 0 && rise <= last.collectedGold;
    // Coins fly to the counter as the gold comes, or on the frame after.
    const bool areCoinsFlying = now.flyingCoins > 0;
    const bool isDailyRewardShown = game->dailyRewards && game->dailyRewards->Object().IsActiveInScene();
    // It hands out the price of the drink that it asks the player to buy.
    const bool isTutorialGift = !LevelController::Instance->IsTutorialCompleted();
    if (isLevelOrVideoReward || isRoundPaid || areCoinsFlying || isDailyRewardShown || isTutorialGift) return;
    // A rise without a reason gets one more frame. Gold going from 100 to 150 is carried over as
    // 50; if it is still 150 at the next check, rise is 0 + 50 and fails unless a reason shows by
    // then. A further step to 160 makes 60, which is carried on again.
    if (now.gold != last.gold) {
        game->unexplainedGold = rise;
        return;
    }
    fail(fmt::format("the gold rose by {} with no reward in sight", rise));
}
