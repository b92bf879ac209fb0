// Checks after every frame that the board stood still while the player could not see it or mean to touch it.
#pragma once

#include <map>
#include <memory>

#include "support/Player.h"

/// While a window other than the HUD, a popup or a cover is shown, or a round is under way, no item may be picked,
/// dropped or merged, none may change its cell or vanish, the gold may only fall by a purchase, and it may only rise
/// by a reward that shows: the level's reward or a video's, a completed quest's, the round's collected gold, one of
/// the daily rewards on show, the first-run tutorial's gift, or coins flying to the counter. Nor may a press that began
/// as a screen went away pick an item. Throws at the first frame that breaks this.
class BoardWatch {
public:
    /// Watches every frame that the player plays from now on, until it is destroyed.
    explicit BoardWatch(Player& player);
    ~BoardWatch();
    BoardWatch(const BoardWatch&) = delete;

private:
    struct Game;
    struct Counts {
        int picks = 0, drops = 0, merges = 0, purchases = 0, rewards = 0;
    };
    struct Snapshot {
        bool isHeld = false;
        std::map<const void*, const void*> cellOfItem;
        std::uint64_t gold = 0;
        std::uint64_t collectedGold = 0;
        int flyingCoins = 0;
    };

    void AfterFrame();
    Snapshot Take() const;
    bool IsHeld() const;
    void Check(const Snapshot& now, const Counts& counts);

    Player& player;
    Callback previousAfterFrame;
    std::unique_ptr<Game> game;
    Snapshot last;
};
