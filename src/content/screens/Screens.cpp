/*
 * Creates the screens by calling one builder for each, of which those for the failed level, the
 * settings and the loading window are defined here. A builder makes a window on the stage, fills
 * it with pictures, texts and controls, and stores the ones that the window works with in its
 * fields. Nothing here reacts to a press; that is left to the window classes.
 */
#include "content/screens/Screens.h"

#include "content/kit/Kit.h"
#include "screens/GameOverWindow.h"
#include "screens/LoadingWindow.h"
#include "screens/SettingsWindow.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"
#include "ui/buttons/SettingsCasualButton.h"

namespace content {
namespace {

void BuildGameOverWindow(const Stage& stage) {
    auto& window = kit::Window<GameOverWindow>(stage, "GameOverWindow");
    auto& panel = kit::Panel(window, {600, 740}, "LEVEL FAILED");
    kit::Icon(panel, {0, 190}, 210, "skull");
    kit::Paragraph(panel, {0, 25}, {520, 100}, "The boss won this time.\nTap faster to push the foam up!");
    window.skipButton = kit::VideoButton(panel, "SkipBoss", {0, -115}, {460, 126}, "BEAT BOSS");
    // The window knows this one as its next button, whatever the caption says.
    window.nextButton = kit::Button(panel, "TryAgain", {0, -265}, {380, 110}, palette::Green, "TRY AGAIN");
}

/// A caption on the left, with room for a control on the right.
kit::Parent AddSettingsRow(RectObject& panel, float y, const std::string& caption) {
    // Rows are 124 tall and placed 138 apart, which leaves 14 between them. The caption's box ends
    // at x = 45, and controls end at 240, which is 20 short of the row's edge: both the 100 wide
    // icon at 190 and the 176 wide button at 152 do so.
    auto& row = kit::Plate(panel, {0, y}, {520, 124});
    kit::Label(row, {-95, 0}, {280, 90}, caption, {36, palette::Ink, kit::Align::Left});
    return row;
}

void BuildSettingsWindow(const Stage& stage) {
    auto& window = kit::Window<SettingsWindow>(stage, "SettingsWindow");
    kit::Backdrop(window);
    auto& panel = kit::Panel(window, {600, 700}, "SETTINGS", palette::Blue);
    window.closeButton = kit::CloseButton(panel, "CloseSettings");

    window.soundsButton = kit::IconButton<SettingsCasualButton>(AddSettingsRow(panel, 200, "SOUND"), "Sounds", {190, 0},
                                                                palette::Blue, "sound-on", 100);
    window.vibroButton = kit::IconButton<SettingsCasualButton>(AddSettingsRow(panel, 62, "VIBRATION"), "Vibration",
                                                               {190, 0}, palette::Blue, "vibration-on", 100);
    window.upgradeIndicatorsButton = kit::Button(AddSettingsRow(panel, -76, "UPGRADE ICONS"), "UpgradeIndicators",
                                                 {152, 0}, {176, 92}, palette::Blue, "HIDE");
    window.shareButton = kit::Button(panel, "Share", {0, -240}, {360, 116}, palette::Green, "SHARE");
    kit::AddIcon(*window.shareButton, "share");

    // The window gets both pictures of each switch; the buttons above are built with the "on" one.
    window.soundsOn = engine::Sprite::Named("sound-on");
    window.soundsOff = engine::Sprite::Named("sound-off");
    window.vibroOn = engine::Sprite::Named("vibration-on");
    window.vibroOff = engine::Sprite::Named("vibration-off");
}

void BuildLoadingWindow(const Stage& stage) {
    auto& window = kit::Window<LoadingWindow>(stage, "LoadingWindow");
    // The settings are read before the rectangle is set, so reading them cannot replace the
    // reference to the icon.
    stage.config.Read("LoadingWindow", window.loader);
    window.loader.rectTransform = kit::Icon(window, {0, 40}, 160, "loader").Rect();
    kit::Label(window, {0, -100}, {500, 70}, "LOADING", {48});
}

}  // namespace

void BuildScreens(const Stage& stage) {
    BuildHud(stage);
    BuildMainMenu(stage);
    BuildSettingsWindow(stage);
    BuildCompletedWindow(stage);
    BuildGameOverWindow(stage);
    BuildLoadingWindow(stage);
}

}  // namespace content
