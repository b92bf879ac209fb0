#include "support/Bot.h"

#include <map>

#include "engine/canvas/EventSystem.h"
#include "level/LevelController.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/stairs/StairsBottle.h"
#include "level/themes/ThemesManager.h"
#include "merge/MergeSystem.h"
#include "merge/SellArea.h"
#include "merge/grid/Grid.h"
#include "merge/items/Item.h"
#include "screens/HUD.h"
#include "screens/quests/QuestsManager.h"
#include "screens/quests/QuestsViewItem.h"
#include "ui/buttons/BaseButton.h"
#include "ui/tutorial/TutorialViewTap.h"

namespace {

constexpr int MaxRounds = 40;
/// However rich it is.
constexpr int MaxPurchasesPerRound = 60;
constexpr double MaxSecondsPerRound = 400;
/// About as quick as a person.
constexpr float ReactionSeconds = 0.25f;

// What the bot reads below is on the screen: the level's number, the badges of the drinks, the theme, the boss.

int ShownLevel() {
    return LevelController::Instance->CurrentLevel();
}

/// In the themes' unlocking order.
constexpr std::array ThemeNames{"meadow", "beach", "candy-land", "snow", "sunset-desert", "night"};

/// A window that the bot leaves through its close button is named for what it shows then. Where that is no more than
/// the moment before it, as the bubble of the need for money, it is not named again.
std::string ClosedMoment(const std::string& closeButton) {
    static const std::map<std::string, std::string, std::less<>> moments{
        {"CloseDaily", "daily-rewards-claimed"},
        {"CloseSettings", "settings"},
        {"CloseTasks", "tasks-one-shared"},
        {"CloseShop", "shop-free-gold-taken"},
        {"CloseViewer", "collection-item-upgraded"},
        {"CloseNeedMore", ""},
        {"CloseCrossApp", ""},
        {"Close", ""},
    };
    if (const auto found = moments.find(closeButton); found != moments.end()) return found->second;
    std::string moment;
    for (const char letter : closeButton.substr(std::string_view("Close").size())) {
        if (std::isupper(static_cast<unsigned char>(letter)) && !moment.empty()) moment += '-';
        moment += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return moment;
}

}  // namespace

std::string Bot::ThemeMoment(int themeId) {
    return "theme-" +
           (themeId < std::ssize(ThemeNames) ? std::string(ThemeNames.at(themeId)) : std::to_string(themeId + 1));
}

Bot::Bot(Player& player, Habits habits)
    : player(player),
      watch(player),
      habits(habits),
      questSteps(QuestsManager::Quest::OnStepCompleted),
      questsCompleted(QuestsViewItem::OnCompletePlayStarted) {}

Bot::Result Bot::PlayLevel() {
    const int level = ShownLevel();
    PlayUntil([=] { return ShownLevel() != level; });
    player.Wait(0.5f);
    return {level, rounds};
}

void Bot::PlayRound() {
    PlayUntil([this] { return rounds > 0; });
}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    const int level = ShownLevel();
    rounds = 0;
    double lastProgress = Time::UnscaledNow();
    while (!isDone()) {
        const int roundsBefore = rounds;
        // Like a person, it reacts to what has come up, not with a hurried tap that a screen going away would hold.
        while (engine::EventSystem::Current().IsHolding()) player.Step();
        buttons = player.Buttons();
        if (!AnswerCovers() && !AnswerWindows() && !UseMenu() && !FightBoss() && !UseHud())
            player.Wait(ReactionSeconds);

        if (rounds != roundsBefore) lastProgress = Time::UnscaledNow();
        if (!player.log.IsClean()) throw std::runtime_error(fmt::format("On level {}: {}", level, player.log.Report()));
        if (rounds > MaxRounds || Time::UnscaledNow() - lastProgress > MaxSecondsPerRound) {
            Note("stuck");
            throw std::runtime_error(
                fmt::format("No progress on level {} after {} rounds. {}", level, rounds, player.DescribeScreen()));
        }
    }
}

bool Bot::AnswerCovers() {
    if (Lit("CloseAd")) {
        WatchAd();
        return true;
    }
    if (Press("CollectReward") || Press("LeaveAd", "interstitial") || Press("Continue", "ad-break")) return true;
    // A curious bot goes through with every share that it starts.
    const auto* accept = Lit("Accept");
    if (habits.isCurious && accept && accept->GoesBy("SHARE") && Press("Accept", "share")) return true;
    if (Explore("Accept", "system-dialog") || Press("Decline")) return true;
    if (habits.isCurious && Press("ClaimDaily", "daily-rewards")) return true;
    if (Explore("AllowReminders", "reminders") || Explore("Star5", "rate-us") || Press("SendRating")) return true;
    if (Explore("ShopFree", "shop") || Explore("ShareTask", "tasks") || Explore("UpgradeItem", "collection-item"))
        return true;

    // The maker's own ad: the first one is revealed and watched a while, and the close button skips the rest.
    if (Explore("RevealApp", "cross-app-ad")) {
        player.Wait(2.5f);
        Note("cross-app-ad-revealed");
        return true;
    }

    for (const auto& button : buttons) {
        const std::string name = button.button->Object().Name();
        if (button.isLit && name.starts_with("Close") && name != "CloseFreeDrink")
            return Press(name, ClosedMoment(name));
    }
    return false;
}

bool Bot::AnswerWindows() {
    if (Lit("Claim")) {
        Note(player.Sees("ITEM UNLOCKED")    ? "new-object"
             : player.Sees("DRINK UNLOCKED") ? "new-drink"
                                             : "upgrade-offer");
        return Explore("Upgrade") || Press("Claim");
    }
    if (Lit("TryAgain"))
        return Explore("TryAgain", "game-over") || (habits.isCurious && Press("SkipBoss")) || Press("TryAgain");
    if (Lit("SkipTheme"))
        return Explore("SkipTheme", "theme-offer") || (habits.isCurious && Press("GetTheme")) || Press("SkipTheme");
    if (Press("ThemeOk", "theme-progress") || Explore("ClaimMultiplied", "level-complete")) return true;
    if (Press("Next")) {
        player.Wait(0.3f);
        Note("coins-flying");
        return true;
    }
    if (player.Sees("#") && IsFirstTime("leaderboard")) {
        player.Wait(1.2f);
        Note("leaderboard");
        return true;
    }
    return false;
}

bool Bot::UseMenu() {
    if (!Lit("Play")) return false;
    Note(Lit("PlayStairs") ? "main-menu-with-stairs" : "main-menu");

    if (ShownLevel() >= 3 && (Explore("Settings") || Explore("Tasks") || Explore("Shop"))) return true;
    if (ShownLevel() >= 7 && Explore("Collection")) {
        TourCollection();
        return true;
    }
    // A curious bot plays the stairs once, as soon as they open.
    return Explore("PlayStairs") || (habits.prefersStairs && Press("PlayStairs")) || Press("Play");
}

void Bot::TourCollection() {
    // The window comes back as it was left: the back key leaves it with its viewer open.
    buttons = player.Buttons();
    Press("CloseViewer");

    const Vector2 screen = player.input.screenSize;
    const auto swipe = [&](float from, float to) {
        player.Drag(screen * Vector2(from, 0.45f), screen * Vector2(to, 0.45f));
        player.Wait(1.5f);
    };
    // It opens on the page that was shown last: the tab leads to the first, and each swipe to the left to the next.
    Press("CANDIES");
    player.Wait(1.5f);
    Note("collection-candies");
    swipe(0.9f, 0.1f);
    Note("collection-drinks");
    swipe(0.9f, 0.1f);
    Note("collection-themes");
    swipe(0.1f, 0.9f);

    // The first drink is always open; its viewer offers the upgrade.
    for (const auto& button : player.Buttons()) {
        if (!button.GoesBy("CollectionCell") || !button.isLit) continue;
        player.TapAt(button.pixel);
        player.Wait(0.6f);
        return;
    }
    throw std::runtime_error("The collection shows no drink. " + player.DescribeScreen());
}

bool Bot::FightBoss() {
    const auto isUrgedToTap = [] {
        return HUD::Instance->BossTapView().Object().IsActiveInScene() && HUD::Instance->IsOpen();
    };
    if (!isUrgedToTap() || !LevelController::Instance->IsOnLevel()) return false;

    // A curious bot loses its first and third fights, to try again once and to take the video once.
    ++bossFights;
    const bool givesUp = habits.isCurious && (bossFights == 1 || bossFights == 3);
    for (int beat = 0; beat < 150 && isUrgedToTap(); ++beat) {
        if (!givesUp) player.TapAt(Vector2(player.input.screenSize) * 0.5f);
        if (beat == 5) Note(fmt::format("boss-fight-{}", (ShownLevel() / 5 - 1) % 3 + 1));
        player.Wait(0.17f);
    }
    return true;
}

bool Bot::UseHud() {
    if (!std::ranges::any_of(buttons,
                             [](const auto& button) { return button.GoesBy("Start") || button.GoesBy("Buy"); }))
        return false;

    if (!LevelController::Instance->IsTutorialCompleted())
        Note(Lit("Start") ? "tutorial-start" : Lit("Buy") ? "tutorial-buy" : "tutorial");
    if (Explore("GhostDrink", "ghost-drink") || Explore("OpenCells") || Explore("FreeDrink", "free-drink")) return true;
    if (ShownLevel() >= 3 && Explore("Quests")) {
        Note("quests");
        seenQuestSteps = questSteps.Count();
        seenQuestsCompleted = questsCompleted.Count();
        return true;
    }
    if (WatchQuests()) return true;
    if (TendBoard() || (habits.isCurious && Press("BuyCells"))) return true;
    if (TryToAffordCells()) return true;
    if (!Lit("Start")) return false;

    StartRound();
    return true;
}

bool Bot::TryToAffordCells() {
    const auto cells = std::ranges::find_if(buttons, [](const auto& button) { return button.GoesBy("BuyCells"); });
    if (cells == buttons.end() || cells->isLit || !IsFirstTime("need-more-money")) return false;

    player.TapAt(cells->pixel);
    player.Wait(0.6f);
    Note("need-more-money");
    return true;
}

bool Bot::WatchQuests() {
    if (!Lit("HideQuests")) return false;
    if (questSteps.Count() > seenQuestSteps) {
        seenQuestSteps = questSteps.Count();
        // At the height of the progress's flash.
        player.Wait(0.1f);
        Note("quest-step");
    }
    if (questsCompleted.Count() == seenQuestsCompleted) return false;

    player.Wait(0.15f);
    Note("quest-completed");
    return Press("HideQuests");
}

bool Bot::TendBoard() {
    const auto& board = player.Get<MergeSystem>();
    if (MergeAPair(board.Items()) || MergeAPair(board.Boxes())) return true;
    if (!board.Boxes().empty() && IsInReach(*board.Boxes().front())) {
        Note("box");
        player.TapAt(PixelOf(*board.Boxes().front()));
        player.Wait(ReactionSeconds);
        return true;
    }
    if (++purchases > MaxPurchasesPerRound) return false;
    if (!board.GetGrid().IsFree()) return SellTheWeakest();
    return Press("Pocket", "pocket") || Press("Buy");
}

bool Bot::MergeAPair(const std::vector<Ref<Item>>& items) {
    for (const auto& target : items) {
        for (const auto& other : items) {
            if (other == target || other->Level() != target->Level() || !IsInReach(*other)) continue;
            Note("merge-hint");
            // The pointer aims at the floor of the cell; the dragged drink hovers above it.
            player.Drag(PixelOf(*other), player.PixelOf(target->Object().Position()));
            player.Wait(0.4f);
            return true;
        }
    }
    return false;
}

bool Bot::SellTheWeakest() {
    const auto& board = player.Get<MergeSystem>();
    if (board.Items().size() < 2 || ShownLevel() == 1) return false;
    const auto& weakest = **std::ranges::min_element(board.Items(), {}, [](const auto& item) { return item->Level(); });
    if (!IsInReach(weakest)) return false;

    player.Press(PixelOf(weakest));
    const auto overBuyAndStart = std::ranges::find_if(buttons, [](const auto& button) { return button.GoesBy("Buy"); });
    if (overBuyAndStart != buttons.end()) player.MoveTo(overBuyAndStart->pixel, 0.6f);
    player.Wait(0.2f);
    Note("selling");
    player.Release();
    player.Wait(0.7f);
    return true;
}

void Bot::StartRound() {
    const auto& flow = *LevelController::Instance;
    const bool isStairs = flow.IsLastPlayedModeWasStairs() && !flow.IsCurrentLevelIsBoss();
    // The tutorial's hand stands over the first rounds' board, which has its own pictures.
    if (flow.IsTutorialCompleted()) {
        Note(ThemeMoment(ThemesManager::Instance->CurrentTheme().id));
        Note(flow.IsCurrentLevelIsBoss()    ? "boss-waiting"
             : isStairs                     ? "stairs"
             : flow.IsCurrentLevelIsBonus() ? "bonus-level"
                                            : "board");
    }

    const engine::Heard shattered(StairsBottle::OnExploded);
    Press("Start");
    if (player.CanPress("Start")) return;
    ++rounds;
    purchases = 0;

    player.Wait(1.2f);
    if (flow.IsCurrentLevelIsBoss()) return;
    if (ShownLevel() >= 6) Note(isStairs ? "bottles-falling" : "pouring");
    if (!isStairs) {
        player.Wait(1.7f);
        if (ShownLevel() >= 6) Note("foam");
    } else if (player.WaitUntil([&] { return bool(shattered); }, 5)) {
        player.Wait(0.15f);
        Note("bottle-shattering");
    }

    // The tutorial takes a moment to answer the end of its round.
    if (!flow.IsTutorialCompleted() && player.WaitUntil([&] { return player.CanPress("Start"); })) player.Wait(1);
}

void Bot::WatchAd() {
    player.Wait(1);
    // An interstitial has no reward to wait for.
    Note(player.Sees("The game goes on") ? "interstitial" : "rewarded-video");
    if (!player.WaitUntil([&] { return player.CanPress("CollectReward") || player.CanPress("LeaveAd"); }, 6)) return;
    buttons = player.Buttons();
    if (!Press("CollectReward")) Press("LeaveAd");
}

const Player::Button* Bot::Lit(std::string_view name) const {
    const auto found = std::ranges::find_if(buttons, [=](const auto& button) {
        return button.isLit && button.button && button.button->Object().Name() == name;
    });
    return found == buttons.end() ? nullptr : &*found;
}

bool Bot::Press(std::string_view name, const std::string& moment) {
    if (!Lit(name)) return false;
    if (!moment.empty() && deeds.insert("looked at " + moment).second) {
        player.Wait(0.6f);
        Note(moment);
        buttons = player.Buttons();
    }
    if (const auto* button = Lit(name)) player.TapAt(button->pixel);
    player.Wait(name == "Buy" ? 0.1f : 0.4f);
    return true;
}

bool Bot::Explore(std::string_view name, const std::string& moment) {
    return Lit(name) && IsFirstTime(std::string(name)) && Press(name, moment);
}

bool Bot::IsFirstTime(const std::string& deed) {
    return habits.isCurious && deeds.insert(deed).second;
}

void Bot::Note(const std::string& moment) const {
    if (onMoment) onMoment(moment);
}

bool Bot::IsInReach(const Item& item) const {
    // Under a tutorial's mask, say.
    return engine::EventSystem::Raycast(PixelOf(item)).empty();
}

Vector2 Bot::PixelOf(const Item& item) const {
    return player.PixelOf(item.Object().Position() + engine::axis::Up * 0.9f);
}
