// Turns the game's events into flags that hold for one frame, binds each quest id to the flag that counts its steps,
// and pays the rewards of completed quests.
#pragma once

#include "merge/Forward.h"
#include "screens/quests/QuestsManager.h"

class QuestsViewItem;

class QuestsAdapter : public Component {
public:
    struct Flags {
        bool levelCompleted = false;
        bool isDrinkBought = false;
        bool isDrinkMerged = false;
        bool isGiftPoped = false;
        bool isBoxOpened = false;
        bool isCandyPoped = false;
        /// Of the frame's last merge; -1 when nothing was merged.
        int maxDrinkLevel = -1;
    };

    /// What happened in the frame before; the conditions read these. An event raised after the quests have looked in
    /// its own frame so still counts, once, rather than not at all.
    const Flags& Published() const { return published; }

    /// Binds the quest ids of the condition table. The others never count a step.
    void AssignConditions(QuestsManager& manager);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnLevelComplete() { raised.levelCompleted = true; }
    void OnItemBought() { raised.isDrinkBought = true; }
    void OnMerge(Item& item);
    void OnGiftPopped() { raised.isGiftPoped = true; }
    void OnBoxUnpacked() { raised.isBoxOpened = true; }
    void OnCandyPopped() { raised.isCandyPoped = true; }
    void PayReward(QuestsManager::Quest& quest);
    void PlayRewardParticles(QuestsViewItem& row);

    Flags raised;
    Flags published;
};
