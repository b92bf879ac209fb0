// Holds reward drinks beside the board until the player takes them out, first in first out.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

class PocketView;

class Pocket : public Component {
public:
    struct PocketItem {
        int level = 1;
        engine::SpritePtr icon;
    };

    /// The most drinks that its saved record is read with: far more than all that ever fills it (the daily rewards, the
    /// tasks' final reward and a board's drinks without room), and few enough to read at once.
    static constexpr std::size_t Places = 1000;

    /// Part of the save key.
    int id = 0;
    std::vector<Ref<PocketView>> pocketViews;

    const std::deque<PocketItem>& ItemsQueue() const { return itemsQueue; }

    void Construct(MergeSystem& board);
    void Load();
    /// Whoever adds drinks calls it afterwards.
    void Save() const;

    void Add(int level, int amount);
    /// Leaves the views as they are.
    void AddSilent(int level);
    void UpdateViews();
    void TryToTakeOutFirstItem();
    void ShowNoFreeSpacePopup();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string SaveKey() const;

    Ref<MergeSystem> mergeSystem;
    std::deque<PocketItem> itemsQueue;
};
