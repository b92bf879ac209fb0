// The main menu's strip of level bubbles: the last few levels, the current one and those ahead.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Layout.h"
#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"
#include "level/themes/BonusLevelData.h"

class MapCurrentLevelPointer;
class MapLevelIconsView;
class MapLevelItem;

class MapView : public Component {
public:
    /// What the strip allows for each bubble beyond its own size.
    static constexpr float ItemGap = 40;

    Ref<engine::ScrollView> scrollRect;
    Ref<RectObject> itemsContainer;
    Prefab<MapLevelItem> mapLevelItemPrefab;
    Prefab<MapCurrentLevelPointer> mapCurrentLevelPointerPrefab;
    Prefab<MapLevelIconsView> mapLevelIconsViewPrefab;
    int maxLevelItemsCountBefore = 4;
    int maxLevelItemsCountAfter = 8;
    /// Used in turn; must not be empty.
    std::vector<BonusLevelData> bonusLevelData;

    void Describe(engine::Fields& fields);

    const std::vector<Ref<MapLevelItem>>& Items() const { return items; }
    Ref<MapLevelItem> CurrentLevelItem() const { return currentLevelItem; }
    /// None for a boss or bonus level, whose bubble shows no number.
    Ref<MapLevelItem> GetLevelItem(int level) const;
    /// The picture of a level that is a multiple of the period.
    std::optional<BonusLevelData> BonusLevelCheck(int level, int bonusLevelEachNthLevel) const;

    /// Rebuilds the strip. The second argument has no effect.
    void Initialize(int currentLevel, int startingLevelsCount);
    void Clear();
    void AddIconsTo(int mapLevelItemLevel, const std::vector<engine::SpritePtr>& icons);
    void AddIconsTo(int mapLevelItemLevel, const std::vector<Ref<engine::MeshRenderer>>& icons);
    virtual void UpdateContentSize();

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

protected:
    void FitContentAlong(engine::LayoutAxis axis);

private:
    MapLevelItem& CreateItem(int level, int currentLevel);
    void PlacePointer();
    MapLevelIconsView* CreateIconsView(int level, std::size_t iconCount);

    std::vector<Ref<MapLevelItem>> items;
    Ref<MapLevelItem> currentLevelItem;
    Ref<MapCurrentLevelPointer> mapCurrentLevelPointer;
};
