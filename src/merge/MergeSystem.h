// The merge board: it owns the drinks and boxes, lets the player drag, merge and buy them, and remembers which drinks
// have been discovered and upgraded.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/Physics.h"
#include "foundation/Vocabulary.h"
#include "merge/Forward.h"
#include "merge/IdleProgress.h"
#include "merge/MergeSystemData.h"

class DrinkUpgradeProposer;
class Pocket;

namespace Tavrono::MergeSystem {

class MergeSystem : public Component {
public:
    using IdleProgress = Tavrono::MergeSystem::IdleProgress;

    Ref<Grid> grid;
    std::vector<Ref<SellArea>> sellAreas;
    MergeSystemData dataDrinks;
    MergeSystemData dataBoxes;
    IdleProgress idleProgress;
    Ref<Pocket> pocket;
    engine::LayerMask mergeItemsLayer = 0;
    /// Height of a dragged item above the grid's plane.
    float pickedItemOffset = 1;
    /// Seconds that a dropped item takes to land. The less, the tighter a dragged one follows the pointer.
    float responsiveness = 0.1f;
    Ref<DrinkUpgradeProposer> drinkUpgradeProposer;

    /// The three of a merge carry the item that came of it.
    Event<Item&> OnMerge;
    Event<Item&> OnBoxesMerge;
    Event<Item&> OnNewMerge;
    Event<Item&> OnItemBought;
    Event<Item&> OnItemPicked;
    /// Not for a drop that starts a merge.
    Event<Item&> OnItemDropped;
    Event<Item&> OnBoxSpawned;

    void Describe(engine::Fields& fields);

    Grid& GetGrid() const { return *grid; }
    Pocket& GetPocket() const { return *pocket; }
    const std::vector<Ref<SellArea>>& SellAreas() const { return sellAreas; }
    const MergeSystemData& DataDrinks() const { return dataDrinks; }
    engine::LayerMask MergeItemsLayer() const { return mergeItemsLayer; }
    /// The drinks and the boxes on the board, oldest first.
    const std::vector<Ref<Item>>& Items() const { return items; }
    const std::vector<Ref<Item>>& Boxes() const { return boxes; }
    /// The highest drink level spawned in this run.
    int MaxMergedLevel() const { return maxMergedLevel; }

    // Playing

    /// Stays set after the drop, until the next pick.
    Ref<Item> PickedItem() const { return pickedItem; }
    bool IsItemPicked() const { return isItemPicked; }
    bool TryPickItem();
    bool TryDropItem();
    /// Puts a held item back into its cell at once, for a press that ended without a release.
    void CancelPick();
    /// The same, and lands every drop still under way at once.
    void LetGo();
    void HideAllDrinks();
    void ShowAllDrinks();
    void MoveTo(Vector3 worldPoint);

    // Spawning. Each gives nothing without a cell; a box also needs its cell to be free.

    Ref<Item> SpawnItem(int level, Ref<Cell> cell);
    Ref<Item> SpawnBox(int level, Ref<Cell> cell);
    Ref<Item> SpawnItemAtFreeCell(int level);
    Ref<Item> SpawnCurrentMinLevelItemAtFreeCell();
    Ref<Item> SpawnCurrentMinLevelBoxAtFreeCell();
    void FillBoardWithRandomDrinks();
    /// Makes a drink that already stands in a cell one of the board's own.
    void AddDrink(Item& drink);
    void RemoveBox(Item& box);

    // Buying

    /// The level of the drinks on sale.
    int CurrentLevel() const { return idleProgress.CurrentLevel(); }
    std::uint64_t InitialPrice() const { return idleProgress.InitialPrice(); }
    std::uint64_t CurrentPrice() const { return idleProgress.CurrentPrice(); }
    std::uint64_t GetPrice(int level) const { return idleProgress.GetPrice(level); }
    IdleProgress& CurrentProgress() { return idleProgress; }
    void BuyItem();
    void CheckButtonInteractivity();

    // Discovery and upgrades. A level past the last template is discovered as the level whose template it uses.

    bool IsItemOpened(int level);
    bool IsItemOpened(int level, int& foldedLevel);
    int OpenedItemsCount();
    void TryToRegisterOpenedItem(int level);
    void UnlockAll();
    bool IsItemUpgraded(int id) const;
    void UpgradeItem(int id);
    void UpgradeAllItems();
    bool AreAllOpenedItemsUpgraded() const;
    /// Refreshes the upgrade icons of the drinks on the board.
    void UpdateCurrentDrinkUpgrades();
    void ShowAllUpgradeIndicators() {}
    void HideAllUpgradeIndicators() {}

    // Offers

    void StartUpgradeDrinkWindowCooldown();
    /// False for a box and for a drink that is known already.
    bool TryToOpenNewItemWindow(Item& newItem, int level);
    void TryToOpenUpgradeDrinkWindow(Ref<Item> item);

    // Saving

    void TryInitialize();
    void Save() const;
    void Load();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vector3 PointerPoint() const;
    void PickItem(Item& item);
    void DropItem(Item& item);
    void OnInputActivityChanged(bool isEnabled);
    /// Whether the item was on its way; it no longer is.
    bool Land(const Item& item);
    void MoveToFreeCell(Item& item, Cell& cell);
    void StartMerge(Item& currentItem, Item& staticItem);
    void Merge(Item& currentItem, Item& staticItem);
    void Offer(Item& newItem, int level);
    void TryToMakePostponedOffer();
    void HideSellAreas();
    void FadeOutHighlights();

    void OnItemDestroyed(Item& item);
    void ShowUpgradeOf(Item& item) const;
    void MarkUpgraded(int id);
    void GiveAdditionalDrink(int level);
    void UpgradeFromOffer(int id);
    void LoadItems();

    bool isInitialized = false;
    std::vector<int> openedItems;
    std::vector<int> upgradedItemsIds;
    std::map<int, bool> upgradedItemsIdsBackingDictionary;
    Ref<Item> pickedItem;
    bool isItemPicked = false;
    /// Dropped items on their way to a free cell, or to the partner they merge with.
    struct Landing {
        Ref<Item> item;
        Ref<Item> partner;
        Ref<Cell> cell;
    };
    std::vector<Landing> landings;
    struct PostponedOffer {
        Ref<Item> item;
        int level = 0;
    };
    PostponedOffer postponedOffer;
    std::vector<Ref<Item>> items;
    std::vector<Ref<Item>> boxes;
    int maxMergedLevel = 1;
};

}  // namespace Tavrono::MergeSystem
