// Plays the real game through the pointer alone. It presses what it sees, drags drinks, and calls no rule.
#pragma once

#include <set>
#include <string>

#include "merge/Forward.h"
#include "support/BoardWatch.h"
#include "support/Player.h"

class Bot {
public:
    struct Habits {
        /// Once they are open.
        bool prefersStairs = false;
        /// Tries each side road once: windows, videos, losing to a boss. Otherwise it only buys, merges and starts.
        bool isCurious = false;
    };

    struct Result {
        int level = 0;
        int rounds = 0;
    };

    Bot(Player& player, Habits habits);

    /// Told of each screen and moment that the bot passes, by a name such as "main-menu" or "theme-beach".
    std::function<void(const std::string& moment)> onMoment;
    /// The moment of the first round that the bot starts under a theme.
    static std::string ThemeMoment(int themeId);

    /// Plays until the next level's menu. Throws when play makes no progress or an error is logged.
    Result PlayLevel();
    /// Plays until a round has been started and has poured.
    void PlayRound();

private:
    void PlayUntil(const std::function<bool()>& isDone);

    /// Each of these returns whether it did something.
    bool AnswerCovers();
    bool AnswerWindows();
    bool UseMenu();
    bool FightBoss();
    bool UseHud();
    bool WatchQuests();
    bool TendBoard();
    /// Taps the gem cells once while they are too dear, which offers the shop.
    bool TryToAffordCells();
    bool MergeAPair(const std::vector<Ref<Item>>& items);
    bool SellTheWeakest();

    void StartRound();
    void TourCollection();
    void WatchAd();

    const Player::Button* Lit(std::string_view name) const;
    /// Presses the button if it is there and lit, after noting the moment.
    bool Press(std::string_view name, const std::string& moment = {});
    /// The same, when curious and only the first time.
    bool Explore(std::string_view name, const std::string& moment = {});
    bool IsFirstTime(const std::string& deed);
    void Note(const std::string& moment) const;
    Vector2 PixelOf(const Item& item) const;
    /// Not covered by the interface.
    bool IsInReach(const Item& item) const;

    Player& player;
    /// Every frame that the bot plays is checked.
    BoardWatch watch;
    Habits habits;
    std::vector<Player::Button> buttons;
    std::set<std::string> deeds;
    int rounds = 0;
    int purchases = 0;
    int bossFights = 0;
    /// While the quests' side panel is open, it watches for a counted step and a completed quest.
    engine::Heard questSteps;
    engine::Heard questsCompleted;
    int seenQuestSteps = 0;
    int seenQuestsCompleted = 0;
};
