/*
 * Paints a bubble by combining three things: the line's colour, the shared colour of background
 * and glow, and the highlight. Each state is written straight into the widgets and kept nowhere
 * else, so GetColor and Text read back what was last shown. The boss and bonus states are the
 * plain ones with a highlight and a caption laid over them.
 */
#include "screens/map/MapLevelItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "screens/map/MapLevelIconsView.h"

namespace {

constexpr float LineAlpha = 0.8f;

}  // namespace

Vector2 MapLevelItem::Size() const {
    return bg->Rect().Size();
}

Color MapLevelItem::GetColor() const {
    return bg->GetColor();
}

const std::string& MapLevelItem::Text() const {
    return text->Text();
}

// Leaves the caption alone, so a bubble that showed BONUS or BOSS needs SetText as well to become
// a plain one.
void MapLevelItem::MarkFinished() {
    MarkLineActive();
    SetBgColor(finishedColor);
    RemoveHighlight();
}

// The common look of every state that is not finished: dark line, given colour, no highlight.
void MapLevelItem::MarkAhead(Color color) {
    MarkLineInactive();
    SetBgColor(color);
    RemoveHighlight();
}

void MapLevelItem::MarkCurrent() {
    MarkAhead(currentColor);
}

void MapLevelItem::MarkUnfinished() {
    MarkAhead(unfinishedColor);
}

void MapLevelItem::MarkBonusFinished() {
    MarkFinished();
    // Has to come after MarkFinished, which hides the highlight that this turns on. The other boss
    // and bonus states keep the same order.
    ShowAsBonus();
}

void MapLevelItem::MarkBonusUnfinished() {
    MarkAhead(bonusColor);
    ShowAsBonus();
}

void MapLevelItem::MarkBossFinished() {
    MarkFinished();
    ShowAsBoss();
}

void MapLevelItem::MarkBossUnfinished() {
    MarkAhead(bossColor);
    ShowAsBoss();
}

void MapLevelItem::ShowAsBonus() {
    SetHighlight(bonusHighlight);
    SetText("BONUS");
}

void MapLevelItem::ShowAsBoss() {
    SetHighlight(bossHighlight);
    SetText("BOSS");
}

void MapLevelItem::MarkLineActive() {
    SetLineColor(engine::colors::White.WithAlpha(LineAlpha));
}

void MapLevelItem::MarkLineInactive() {
    SetLineColor(engine::colors::Black.WithAlpha(LineAlpha));
}

void MapLevelItem::SetLineColor(Color color) {
    line->SetColor(color);
}

void MapLevelItem::ShowLine() {
    line->Object().SetActive(true);
}

void MapLevelItem::HideLine() {
    line->Object().SetActive(false);
}

void MapLevelItem::SetText(const std::string& caption) {
    text->SetText(caption);
}

void MapLevelItem::SetBgColor(Color color) {
    bg->SetColor(color);
    light->SetColor(color);
}

void MapLevelItem::SetHighlight(engine::SpritePtr sprite) {
    highlight->SetSprite(std::move(sprite));
    highlight->Object().SetActive(true);
}

void MapLevelItem::RemoveHighlight() {
    highlight->Object().SetActive(false);
}

void MapLevelItem::AttachIconsView(MapLevelIconsView& view) {
    // Attaching the row that is already here must not destroy it, hence the comparison. A
    // different one is destroyed before the reference to it is overwritten.
    if (iconsView && iconsView.Get() != &view) iconsView->Object().Destroy();
    iconsView = view;
    view.Object().SetParent(&Object(), false);
}
