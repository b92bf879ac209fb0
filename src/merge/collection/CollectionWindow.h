// Everything that the player has discovered, on three pages: candies, drinks and themes. The pages are built once; the
// rest of the game keeps them current through the Mark operations.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"
#include "ui/windows/UIWindow.h"

class CollectionItem;
class CollectionItemWindow;
class CollectionMenu;
class Destroyable;
class HyperCasualButton;

class CollectionWindow : public UIWindow {
public:
    /// Indices of `collectionMenus`.
    enum Page { Candies = 0, Drinks = 1, Themes = 2 };

    static inline Ref<CollectionWindow> Instance;

    std::vector<Ref<CollectionMenu>> collectionMenus;
    Ref<CollectionItemWindow> collectionItemWindow;
    Ref<GlidraMenu> glidraMenu;
    Ref<HyperCasualButton> exitButton;
    Ref<MergeSystem> mergeSystem;

    void Initialize();
    void HighlightCurrentHeader();

    /// Takes a drink level, which may lie past the last template.
    void MarkBrimoUnlocked(int itemId);
    void MarkBrimoUpgraded(int itemId);
    void MarkCandyUnlocked(int itemId);
    void MarkCandyUpgraded(int itemId);
    void MarkThemeUnlocked(int itemId);
    void MarkThemeSelected(int itemId);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void Open() override;
    void SignEvents() override;
    void RemoveEvents() override;

    void OnExitButtonClick();
    CollectionMenu& Menu(Page page) const { return *collectionMenus.at(page); }

    void BuildDrinksPage();
    void UpdateDrinksProgress();
    void ViewDrink(const CollectionItem& cell, const Item& drink);
    void UpgradeDrink(int id);

    void BuildCandiesPage();
    void UnlockOpenCandies();
    void UpdateCandiesProgress();
    void ViewCandy(const CollectionItem& cell, const Destroyable& candy);
    void UpgradeCandy(const Destroyable& candy);

    void BuildThemesPage();
    void UpdateThemesProgress();
};
