#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "screens/HUD.h"
#include "ui/widgets/CollectableProgressBar.h"

namespace content {
namespace {

/// From the top of the screen, in the gap between the first two lines of objects that the board's view shows, so that
/// no object hides under the bar.
constexpr float GiftBarY = 190;

/// Between the two counters.
RectObject& AddHeader(HUD& hud, const std::string& name) {
    return kit::Group(hud, name, {0, -54, anchor::Top}, {250, 70});
}

void BuildHeaders(HUD& hud) {
    hud.levelGroup = AddHeader(hud, "LevelHeader");
    hud.levelText = kit::Label(*hud.levelGroup, {}, {250, 70}, "", {50});

    hud.bonusLevelGroup = kit::Hidden(AddHeader(hud, "BonusHeader"));
    kit::Label(*hud.bonusLevelGroup, {}, {250, 70}, "BONUS!", {54, palette::Gold});

    hud.bossLevelGroup = kit::Hidden(AddHeader(hud, "BossHeader"));
    kit::Icon(*hud.bossLevelGroup, {-98, 0}, 58, "skull");
    hud.bossLevelText = kit::Label(*hud.bossLevelGroup, {28, 0}, {194, 70}, "", {46});
}

/// The board adds the buy button, the sell area and the pocket.
void BuildButtons(HUD& hud) {
    auto& buttons = kit::Group(hud, "Buttons");
    hud.buttons = buttons;
    hud.homeButton = kit::IconButton(buttons, "Home", {65, -150, anchor::TopLeft}, palette::Blue, "home", 92);
    hud.startButton = kit::Button(buttons, "Start", {190, 85, anchor::Bottom}, {300, 130}, palette::Orange, "START");
    kit::AddShine(*hud.startButton);
}

void BuildGuidance(HUD& hud) {
    hud.tutorialMaskAction = kit::TutorialMask(hud, "TutorialMaskAction");
    hud.tutorialMerge = kit::MergeFinger(hud, "TutorialMerge");
    hud.tutorialViewTap = kit::TapFinger(hud, "TutorialViewTap");

    hud.bossTapView = kit::TapFinger(hud, "BossTapView", {200, -150});
    hud.bossTapView->duration = 0.15f;
    kit::Label(*hud.bossTapView, {0, 100}, {320, 80}, "TAP FAST!", {54, palette::Gold});

    hud.hintProgressionPopup = kit::Hint(hud, "HintProgression", {0, -330, anchor::Top}, {560, 280},
                                         "Pop the gifts at the top to complete the level!");
    hud.levelHintMask = kit::TutorialMask(hud, "LevelHintMask");
    hud.levelHintMask->target = *hud.levelGroup;
    // The hint's button lies outside the cut-out, but in front of the mask.
    hud.levelHintPopup = kit::Hint(hud, "LevelHint", {0, -330, anchor::Top}, {560, 280},
                                   "With every level the gifts hang higher. Merge drinks for taller foam!");
}

}  // namespace

void BuildHud(const Stage& stage) {
    auto& hud = kit::Window<HUD>(stage, "HUD");
    BuildHeaders(hud);
    hud.collectableProgressBar = kit::GiftBar(hud, {0, -GiftBarY, anchor::Top});
    BuildButtons(hud);
    BuildGuidance(hud);
}

}  // namespace content
