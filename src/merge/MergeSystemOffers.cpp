// The board's two uses of the new-item window: a drink that has just been discovered, and the offer to upgrade one.
#include "merge/MergeSystem.h"
#include "merge/NewItemWindow.h"
#include "merge/collection/CollectionWindow.h"
#include "merge/ghost/DrinkUpgradeProposer.h"
#include "merge/grid/Grid.h"
#include "merge/items/BoxMergable.h"
#include "merge/items/ItemUpgradeable.h"
#include "screens/HUD.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace Tavrono::MergeSystem {
namespace {

void OpenHud() {
    HUD::Instance->OpenAnimated();
}

// Both offers share one window, so each has to set whatever the other may have left behind.
void ShowVideoOffer(NewItemWindow& window, const std::string& infoText) {
    window.HidePriceInfo();
    window.HideTextInfo();
    window.ShowUpgradeButton();
    window.SetUpgradeButtonInfoText(infoText);
}

}  // namespace

void MergeSystem::StartUpgradeDrinkWindowCooldown() {
    drinkUpgradeProposer->StartCooldown();
}

bool MergeSystem::TryToOpenNewItemWindow(Item& newItem, int level) {
    const int itemLevel = newItem.Level();
    // The level is folded for this question, so a drink past the last template is no discovery if
    // its template's level is known.
    if (IsItemOpened(itemLevel) || dynamic_cast<BoxMergable*>(&newItem)) return false;

    // Keeps the upgrade offer from following right after this window.
    StartUpgradeDrinkWindowCooldown();
    TryToRegisterOpenedItem(itemLevel);

    // Holds the level and not the item, which may be gone by the time the player claims.
    const auto onClaimed = [itemLevel] {
        OpenHud();
        CollectionWindow::Instance->MarkBrimoUnlocked(itemLevel);
    };
    auto& window = *NewItemWindow::Instance;
    // The extra drink is like one of the two just merged: a new level 4 drink offers another of
    // level 3.
    window.SetData(newItem.Model(), fmt::format("NEW LEVEL {} DRINK UNLOCKED!", itemLevel), NewItemWindow::DefaultScale,
                   onClaimed, [this, level] { GiveAdditionalDrink(level - 1); });
    ShowVideoOffer(window, "GET ADDITIONAL BRIMO");
    window.ResetClaimButtonText();
    window.OpenAnimated();
    if (grid->IsFree()) {
        window.SetUpgradeButtonText(fmt::format("GET +1 LEVEL {}", level - 1));
        // A window that had not finished closing still has the last offer's look.
        window.UpgradeButton().UpdateActivity();
    } else {
        window.SetUpgradeButtonText("NO FREE CELLS");
        window.UpgradeButton().Deactivate();
    }
    window.HideUpgradedIndicator();
    window.MakeClaimButtonBig();
    OnNewMerge.Raise(newItem);
    return true;
}

void MergeSystem::GiveAdditionalDrink(int level) {
    auto& button = NewItemWindow::Instance->UpgradeButton();
    // A discovered level 1 would ask for level 0, so 1 is the least.
    const auto drink = SpawnItemAtFreeCell(std::max(level, 1));
    // The board may have filled up since the window opened. The button counts as watched only once
    // the drink exists.
    if (!drink) {
        button.Deactivate();
        return;
    }

    drink->Popup();
    button.SetWatched();
    AnalyticsMediator::Instance->SendBrimoDoubled();
}

void MergeSystem::TryToOpenUpgradeDrinkWindow(Ref<Item> item) {
    // Boxes and other items without an upgrade stop at the first test, which also covers a null
    // item before it is used.
    if (!item.As<ItemUpgradeable>() || !IsItemOpened(item->Level()) || drinkUpgradeProposer->IsCooling()) return;

    const bool isUpgraded = IsItemUpgraded(item->Id());
    const Callback onUpgraded = [this, id = item->Id()] { UpgradeFromOffer(id); };
    auto& window = *NewItemWindow::Instance;
    // An upgraded drink gets an empty callback, so watching again cannot upgrade it twice.
    window.SetData(item->Model(), "UPGRADE DRINK", NewItemWindow::DefaultScale, OpenHud,
                   isUpgraded ? Callback() : onUpgraded);
    ShowVideoOffer(window, "MORE FOAM PERMANENTLY");
    window.SetClaimButtonTextSkip();
    window.OpenAnimated();
    window.SetUpgradeButtonText("UPGRADE");
    window.ShowUpgradeState(isUpgraded);
    window.MakeClaimButtonSmall();
    StartUpgradeDrinkWindowCooldown();
}

void MergeSystem::UpgradeFromOffer(int id) {
    // Marks the drink first, because the refresh of the board reads the marks.
    UpgradeItem(id);
    UpdateCurrentDrinkUpgrades();
    StartUpgradeDrinkWindowCooldown();
    NewItemWindow::Instance->ShowUpgradeState(true);
}

}  // namespace Tavrono::MergeSystem
