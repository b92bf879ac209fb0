// One bubble of the level map, with the line that joins it to its neighbour.
#pragma once

#include <string>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

// Holds the widgets and colours of one bubble and offers a Mark method for each state a level can
// be in. Construct has to run on a new bubble before RectTransform is used, and a caption is set
// separately for plain levels.
class MapLevelIconsView;

class MapLevelItem : public Component {
public:
    Ref<engine::Image> bg;
    // Takes the same colour as bg, through SetBgColor.
    Ref<engine::Image> light;
    Ref<engine::Image> line;
    Ref<engine::Label> text;
    Ref<engine::Image> highlight;
    Color finishedColor;
    // Used for a plain current level only; a boss or bonus one keeps its own colour.
    Color currentColor;
    Color unfinishedColor;
    Color bonusColor;
    Color bossColor;
    engine::SpritePtr bossHighlight;
    engine::SpritePtr bonusHighlight;

    void Construct() { rectTransform = Rect(); }

    // Dereferences what Construct stored, without a check.
    RectObject& RectTransform() const { return *rectTransform; }
    Ref<MapLevelIconsView> IconsView() const { return iconsView; }
    Vector2 Size() const;
    Color GetColor() const;
    const std::string& Text() const;

    void MarkFinished();
    void MarkCurrent();
    void MarkUnfinished();
    void MarkBonusFinished();
    void MarkBonusUnfinished();
    void MarkBossFinished();
    void MarkBossUnfinished();

    void MarkLineActive();
    void MarkLineInactive();
    void SetLineColor(Color color);
    void ShowLine();
    void HideLine();

    void SetText(const std::string& caption);
    void SetBgColor(Color color);
    void SetHighlight(engine::SpritePtr sprite);
    void RemoveHighlight();
    /// Destroys the row that was there.
    void AttachIconsView(MapLevelIconsView& view);

private:
    // Shared by the current level and the unfinished ones, which differ only in colour.
    void MarkAhead(Color color);
    void ShowAsBonus();
    void ShowAsBoss();

    Ref<RectObject> rectTransform;
    Ref<MapLevelIconsView> iconsView;
};
