/*
 * Builds the strip of bubbles in level order, puts the pointer on the current one and hangs reward
 * pictures on some of those ahead. Initialize drives it: it clears the old strip, creates the
 * earlier levels, the current one and the later ones, then forces a layout. The items vector keeps
 * the bubbles in that order and is what lookups and sizing work from. Bubbles are found again by
 * their caption, not by a stored number.
 */
#include "screens/map/MapView.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/data/Fields.h"
#include "level/LevelController.h"
#include "screens/map/MapCurrentLevelPointer.h"
#include "screens/map/MapLevelIconsView.h"
#include "screens/map/MapLevelItem.h"

namespace {

// Of the levels ahead, 7, 14, 21 and so on are offered a picture.
constexpr int RewardPeriod = 7;

}  // namespace

void MapView::Describe(engine::Fields& fields) {
    fields("maxLevelItemsCountBefore", maxLevelItemsCountBefore);
    fields("maxLevelItemsCountAfter", maxLevelItemsCountAfter);
    fields.Require(maxLevelItemsCountBefore >= 0, "maxLevelItemsCountBefore", "must not be negative");
    fields.Require(maxLevelItemsCountAfter >= 0, "maxLevelItemsCountAfter", "must not be negative");
}

void MapView::Initialize(int currentLevel, int /*startingLevelsCount*/) {
    Clear();

    // Near the start the range is cut at level 1: for level 3 with 4 allowed before it, only 1 and
    // 2 are made.
    for (int level = std::max(1, currentLevel - maxLevelItemsCountBefore); level < currentLevel; ++level) {
        CreateItem(level, currentLevel);
    }

    currentLevelItem = CreateItem(currentLevel, currentLevel);
    // Needs currentLevelItem, already marked, because the pointer copies its colour.
    PlacePointer();

    // Keeps currentLevel + i from overflowing: three below the largest int, at most three bubbles
    // follow.
    const int countAfter = std::min(maxLevelItemsCountAfter, std::numeric_limits<int>::max() - currentLevel);
    for (int i = 1; i <= countAfter; ++i) {
        const int level = currentLevel + i;
        CreateItem(level, currentLevel);
        // The bubble must exist by now, since AddIconsTo looks it up. The loop starts one past the
        // current level, which therefore gets no picture here.
        if (const auto reward = BonusLevelCheck(level, RewardPeriod)) AddIconsTo(level, {reward->sprite});
    }

    engine::CanvasSystem::ForceLayout();
}

void MapView::Clear() {
    // They last until the end of the frame, and must not be laid out with the new ones meanwhile.
    for (const auto& item : items) item->Object().SetActive(false);
    itemsContainer->DestroyChildren();
    items.clear();
    currentLevelItem = nullptr;
}

MapLevelItem& MapView::CreateItem(int level, int currentLevel) {
    auto& item = mapLevelItemPrefab.Instantiate(*itemsContainer);
    item.Construct();
    items.push_back(item);

    const bool isFinished = level < currentLevel;
    // Boss is tested before bonus, so a level that is both shows as a boss. A current boss or
    // bonus level takes the unfinished look, not the current one.
    if (LevelController::Instance->IsBossLevel(level)) {
        isFinished ? item.MarkBossFinished() : item.MarkBossUnfinished();
    } else if (LevelController::Instance->IsBonusLevel(level)) {
        isFinished ? item.MarkBonusFinished() : item.MarkBonusUnfinished();
    } else {
        item.SetText(std::to_string(level));
        isFinished ? item.MarkFinished() : level == currentLevel ? item.MarkCurrent() : item.MarkUnfinished();
    }
    return item;
}

void MapView::PlacePointer() {
    auto& bubble = currentLevelItem->Object();
    // A pointer that still exists is moved to the new bubble rather than made again.
    if (!mapCurrentLevelPointer) mapCurrentLevelPointer = mapCurrentLevelPointerPrefab.Instantiate(bubble);

    auto& pointer = *mapCurrentLevelPointer;
    pointer.Object().SetParent(&bubble, false);
    pointer.Object().SetLocalPosition({});
    // Gives the pointer the highlight's place in the order of the bubble's children.
    pointer.Object().SetSiblingIndex(currentLevelItem->highlight->Object().SiblingIndex());
    pointer.SetColor(currentLevelItem->GetColor());
    pointer.SetEnabled(true);
}

Ref<MapLevelItem> MapView::GetLevelItem(int level) const {
    const auto found = std::ranges::find(items, std::to_string(level), [](const auto& item) { return item->Text(); });
    return found == items.end() ? nullptr : *found;
}

std::optional<BonusLevelData> MapView::BonusLevelCheck(int level, int bonusLevelEachNthLevel) const {
    // The first test also keeps a period of zero from reaching the remainder.
    if (bonusLevelEachNthLevel <= 0 || level % bonusLevelEachNthLevel != 0) return std::nullopt;
    if (bonusLevelData.empty()) return std::nullopt;
    // With period 7 and 3 records, level 7 gives 6 / 7 = 0, the first record; level 14 gives the
    // second; level 28 gives 3 % 3 = 0, the first again.
    return bonusLevelData[(level - 1) / bonusLevelEachNthLevel % bonusLevelData.size()];
}

void MapView::AddIconsTo(int mapLevelItemLevel, const std::vector<engine::SpritePtr>& icons) {
    if (auto* view = CreateIconsView(mapLevelItemLevel, icons.size())) view->AddIcons(icons);
}

void MapView::AddIconsTo(int mapLevelItemLevel, const std::vector<Ref<engine::MeshRenderer>>& icons) {
    if (auto* view = CreateIconsView(mapLevelItemLevel, icons.size())) view->AddIcons(icons);
}

// Returns null, after a warning, when no bubble shows that number; both AddIconsTo overloads then
// add nothing.
MapLevelIconsView* MapView::CreateIconsView(int level, std::size_t iconCount) {
    const auto item = GetLevelItem(level);
    if (!item) {
        engine::Log::Warning("{0}.AddIconsTo({1}, {2} icons): NO item with such level.", Object().Name(), level,
                             iconCount);
        return nullptr;
    }

    auto& view = mapLevelIconsViewPrefab.Instantiate(item->Object());
    item->AttachIconsView(view);
    return &view;
}

void MapView::UpdateContentSize() {
    FitContentAlong(engine::Vertical);
}

void MapView::FitContentAlong(engine::LayoutAxis axis) {
    if (items.empty()) return;

    auto size = itemsContainer->Size();
    // Takes the first bubble's size for all of them. 13 bubbles of 100 need (100 + 40) * 13 =
    // 1820.
    size[axis] = (items.front()->Size()[axis] + ItemGap) * items.size();
    itemsContainer->SetSize(size);
}
