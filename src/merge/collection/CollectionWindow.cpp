/*
 * Builds the drinks, candies and themes pages from the game's data and opens the viewer for a
 * tapped drink or candy. Each page is filled with cells whose click actions check the lock at the
 * time of the tap, so a cell unlocked later responds without a rebuild. The Mark methods pass
 * later changes to the cell and, for unlocks, refresh the progress bar. An upgrade starts in the
 * viewer: its button's action records the upgrade with the board or the generator and then updates
 * the viewer. A tapped theme is applied directly, without the viewer.
 */
#include "merge/collection/CollectionWindow.h"

#include "engine/Input.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/layouts/LevelsGenerator.h"
#include "level/themes/ThemesManager.h"
#include "merge/MergeSystem.h"
#include "merge/collection/CollectionItemWindow.h"
#include "merge/collection/CollectionMenu.h"
#include "merge/items/Item.h"
#include "merge/swipe/GlidraMenu.h"
#include "merge/swipe/GlidraMenuHeader.h"
#include "screens/MainMenu.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace {

/// Of the layout in play, which changes from level to level when the game has several.
DestroyablesGenerator& Generator() {
    // Looked up on each call. A stored reference could belong to a layout that is no longer in
    // play.
    return LevelsGenerator::Instance->CurrentLevel().GetDestroyablesGenerator();
}

bool IsLocked(const CollectionItem& cell) {
    return cell.CurrentState() == CollectionItem::State::Locked;
}

// The upgrade flag counts only for an opened item: a closed one is shown locked even if the flag
// is set.
void ShowState(CollectionItem& cell, bool isOpened, bool isUpgraded) {
    if (!isOpened) {
        cell.SetLocked();
    } else if (isUpgraded) {
        cell.SetUpgraded();
    } else {
        cell.SetUnlocked();
    }
}

void ShowAsUpgraded(CollectionItemWindow& viewer) {
    viewer.ShowUpgradedIndicator();
    viewer.UpgradeButton().SetWatched();
}

// Fills and opens the viewer, then sets the upgrade mark and button. An item already upgraded gets
// an empty action, so there is nothing left for a video to trigger.
void OpenViewer(CollectionItemWindow& viewer, const engine::MeshRenderer& model, bool isUpgraded, Callback upgrade) {
    viewer.SetData(model, CollectionItemWindow::DefaultScale, isUpgraded ? Callback() : std::move(upgrade));
    viewer.Open();
    if (isUpgraded) {
        ShowAsUpgraded(viewer);
    } else {
        viewer.HideUpgradedIndicator();
        viewer.UpgradeButton().UpdateActivity();
    }
}

}  // namespace

void CollectionWindow::OnWake() {
    Instance = *this;
    UIWindow::OnWake();
}

void CollectionWindow::OnStart() {
    UIWindow::OnStart();
    // The headers otherwise change when the menu starts to move, so the first page needs this
    // call.
    HighlightCurrentHeader();
    Initialize();
    collectionItemWindow->CloseNow();
}

void CollectionWindow::OnUpdate() {
    if (IsOpen() && engine::Input::IsKeyHeld(engine::Key::Back)) OnExitButtonClick();
}

void CollectionWindow::Initialize() {
    // The pages need their parent window before the Build methods add cells to them.
    for (const auto& page : collectionMenus) page->Initialize(*this);
    collectionItemWindow->UpgradeButton().Initialize();
    BuildDrinksPage();
    BuildCandiesPage();
    BuildThemesPage();
}

void CollectionWindow::SignEvents() {
    exitButton->onClicked.Add(*this, &CollectionWindow::OnExitButtonClick);
    glidraMenu->OnMenuStartedChanging.Add(*this, &CollectionWindow::HighlightCurrentHeader);
}

void CollectionWindow::Open() {
    // Nobody announces an object that opens after a bonus or a boss level.
    UnlockOpenCandies();
}

void CollectionWindow::RemoveEvents() {
    if (exitButton) exitButton->onClicked.RemoveAll(*this);
    if (glidraMenu) glidraMenu->OnMenuStartedChanging.RemoveAll(*this);
}

void CollectionWindow::OnExitButtonClick() {
    MainMenu::Instance->OpenAnimated();
    // Further taps on the exit button do nothing until SignEvents adds the handler again.
    exitButton->onClicked.RemoveAll(*this);
}

void CollectionWindow::HighlightCurrentHeader() {
    for (const auto& page : glidraMenu->menus) {
        if (page == glidraMenu->CurrentMenu()) {
            page.header->Highlight();
        } else {
            page.header->Dehighlight();
        }
    }
}

// Drinks

void CollectionWindow::BuildDrinksPage() {
    Menu(Drinks).ClearItems();
    UpdateDrinksProgress();
    int level = 0;
    for (const auto& drink : mergeSystem->DataDrinks().itemPrefabs) {
        // Drink cells are numbered by level, starting at 1, and not by the drink's own id. The
        // upgrade check on the next line uses the drink's id instead.
        auto& cell = Menu(Drinks).AddItem(drink->GetSprite(), ++level);
        ShowState(cell, mergeSystem->IsItemOpened(level), mergeSystem->IsItemUpgraded(drink->Id()));
        cell.Button().onClicked.Add(cell, [this, &cell, drink] { ViewDrink(cell, *drink); });
    }
}

void CollectionWindow::UpdateDrinksProgress() {
    Menu(Drinks).UpdateProgress(mergeSystem->OpenedItemsCount(), mergeSystem->DataDrinks().Count());
}

void CollectionWindow::MarkBrimoUnlocked(int itemId) {
    // Translates the level into that of a template, since the page has one cell for each template.
    // The cell lookup does nothing if no cell has the result as its id.
    Menu(Drinks).MarkUnlocked(mergeSystem->DataDrinks().GetInitialLevel(itemId));
    UpdateDrinksProgress();
}

void CollectionWindow::MarkBrimoUpgraded(int itemId) {
    Menu(Drinks).MarkUpgraded(itemId);
}

void CollectionWindow::ViewDrink(const CollectionItem& cell, const Item& drink) {
    if (IsLocked(cell)) return;

    auto& viewer = *collectionItemWindow;
    viewer.ShowTextInfo("PERMANENT HEIGHT UPGRADE");
    viewer.SetUpgradeButtonInfoText("PERMANENT FOAM");
    // The upgrade action captures this copy of the id, so it does not refer to the drink when the
    // video ends.
    const int id = drink.Id();
    OpenViewer(viewer, drink.Model(), mergeSystem->IsItemUpgraded(id), [this, id] { UpgradeDrink(id); });
}

void CollectionWindow::UpgradeDrink(int id) {
    mergeSystem->UpgradeItem(id);
    mergeSystem->UpdateCurrentDrinkUpgrades();
    ShowAsUpgraded(*collectionItemWindow);
}

// Candies

void CollectionWindow::BuildCandiesPage() {
    Menu(Candies).ClearItems();
    for (const auto& candy : Generator().DestroyablePrefabs()) {
        auto& cell = Menu(Candies).AddItem(candy->Sprite(), candy->Id());
        // Every candy starts locked. UnlockOpenCandies then opens the ones reached, once all the
        // cells exist.
        cell.SetLocked();
        cell.Button().onClicked.Add(cell, [this, &cell, candy] { ViewCandy(cell, *candy); });
    }
    UnlockOpenCandies();
}

// Opens one cell per level reached, in page order: at level 3 the first three cells open and the
// loop stops at the fourth. Cells beyond that keep their state, so nothing is locked again. Safe
// to repeat, because the upgrade state is read afresh each time.
void CollectionWindow::UnlockOpenCandies() {
    int openingLevel = 0;
    for (const auto& cell : Menu(Candies).CurrentItems()) {
        if (++openingLevel > LevelController::Instance->CurrentLevel()) break;
        ShowState(*cell, true, Generator().IsItemUpgraded(cell->Id()));
    }
    UpdateCandiesProgress();
}

void CollectionWindow::UpdateCandiesProgress() {
    const auto count = static_cast<int>(Generator().DestroyablePrefabs().size());
    // The level serves as the number of open candies, by the same rule as in UnlockOpenCandies. It
    // can pass the number of templates, and the page caps it.
    Menu(Candies).UpdateProgress(LevelController::Instance->CurrentLevel(), count);
}

void CollectionWindow::MarkCandyUnlocked(int itemId) {
    Menu(Candies).MarkUnlocked(itemId);
    UpdateCandiesProgress();
}

void CollectionWindow::MarkCandyUpgraded(int itemId) {
    Menu(Candies).MarkUpgraded(itemId);
}

void CollectionWindow::ViewCandy(const CollectionItem& cell, const Destroyable& candy) {
    if (IsLocked(cell)) return;

    auto& viewer = *collectionItemWindow;
    const bool isUpgraded = Generator().IsItemUpgraded(candy.Id());
    // A booster is described by its text, while other candies show the reward they currently give.
    if (const auto* booster = dynamic_cast<const Booster*>(&candy)) {
        viewer.ShowTextInfo(booster->Description());
        viewer.SetUpgradeButtonInfoText("PERMANENT RANGE <color=yellow><b>X2</b></color>");
    } else {
        viewer.ShowPriceInfo(isUpgraded ? candy.UpgradedReward() : candy.Reward());
        viewer.SetUpgradeButtonInfoText("PERMANENT INCOME <color=yellow><b>X2</b></color>");
    }
    OpenViewer(viewer, candy.Model(), isUpgraded,
               [this, candy = Ref<const Destroyable>(candy)] { UpgradeCandy(*candy); });
}

void CollectionWindow::UpgradeCandy(const Destroyable& candy) {
    Generator().UpgradeItem(candy.Id());
    collectionItemWindow->ShowPriceInfo(candy.UpgradedReward());
    ShowAsUpgraded(*collectionItemWindow);
    LevelsGenerator::Instance->CurrentLevel().RefillDestroyables(false);
    AnalyticsMediator::Instance->SendCandyUpgraded();
}

// Themes

void CollectionWindow::BuildThemesPage() {
    const auto& themes = *ThemesManager::Instance;
    Menu(Themes).ClearItems();
    UpdateThemesProgress();
    for (const auto& theme : themes.Themes()) {
        auto& cell = Menu(Themes).AddItem(theme.icon, theme.id);
        // Themes have no upgrades, so the flag is always false. An unlocked cell would still show
        // the upgrade sign, which the next line hides.
        ShowState(cell, themes.IsItemOpened(theme.id), false);
        cell.HideUpgradedIndicator();
        cell.Button().onClicked.Add(cell, [&cell] {
            // Applies the theme but does not move the frame. MarkThemeSelected does that.
            if (!IsLocked(cell)) ThemesManager::Instance->ApplyTheme(cell.Id());
        });
    }
    // Comes after the loop, because the cells must exist before one can be framed.
    MarkThemeSelected(themes.CurrentTheme().id);
}

void CollectionWindow::UpdateThemesProgress() {
    const auto& themes = *ThemesManager::Instance;
    Menu(Themes).UpdateProgress(themes.OpenedThemesCount(), static_cast<int>(themes.Themes().size()));
}

void CollectionWindow::MarkThemeUnlocked(int itemId) {
    // Unlocking switches the upgrade sign on, so it is hidden again here. An unknown id returns no
    // cell.
    if (const auto cell = Menu(Themes).MarkUnlocked(itemId)) cell->HideUpgradedIndicator();
    UpdateThemesProgress();
}

void CollectionWindow::MarkThemeSelected(int itemId) {
    // On a page of the plain kind the cast gives null and no selection is shown.
    if (auto* page = dynamic_cast<CollectionMenuSelectable*>(&Menu(Themes))) page->SelectItem(itemId);
}
