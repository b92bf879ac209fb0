/*
 * Passes clicks on to the managers of sound, vibration and sharing, and itself keeps only the
 * choice to hide the upgrade indicators. That choice is read from the saves on waking, flipped by
 * its button and stored by Save. A click on sound or vibration does not touch the icon here; the
 * Display methods do that when they are called with the new state known.
 */
#include "screens/SettingsWindow.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "level/GameManager.h"
#include "level/VibrationController.h"
#include "level/sound/SoundManager.h"
#include "merge/MergeSystem.h"
#include "platform/Store.h"
#include "screens/MainMenu.h"
#include "screens/tasks/ShareManager.h"
#include "ui/buttons/SettingsCasualButton.h"

namespace {

constexpr auto IndicatorsHiddenKey = "AreUpgradeIndicatorsHidden";

}  // namespace

void SettingsWindow::OnWake() {
    Instance = *this;
    UIWindow::OnWake();
    // Without a saved value the indicators count as shown. Reading it here lets OnStart label the
    // button correctly.
    areUpgradeIndicatorsHidden = platform::Saves().Get(IndicatorsHiddenKey, false);
}

void SettingsWindow::OnStart() {
    UIWindow::OnStart();
    UpdateUpgradeIndicatorsLabel();
}

void SettingsWindow::Save() const {
    platform::Saves().Set(IndicatorsHiddenKey, areUpgradeIndicatorsHidden);
}

void SettingsWindow::DisplaySoundsOn() {
    // Changes the icon only; whether sounds play is not decided here.
    soundsButton->IconField().SetSprite(soundsOn);
}

void SettingsWindow::DisplaySoundsOff() {
    soundsButton->IconField().SetSprite(soundsOff);
}

void SettingsWindow::DisplayVibroOn() {
    vibroButton->IconField().SetSprite(vibroOn);
}

void SettingsWindow::DisplayVibroOff() {
    vibroButton->IconField().SetSprite(vibroOff);
}

void SettingsWindow::SignEvents() {
    closeButton->onClicked.Add(*this, &SettingsWindow::OnCloseButtonClick);
    soundsButton->onClicked.Add(*this, &SettingsWindow::OnSoundsButtonClick);
    vibroButton->onClicked.Add(*this, &SettingsWindow::OnVibroButtonClick);
    shareButton->onClicked.Add(*this, &SettingsWindow::OnShareButtonClick);
    upgradeIndicatorsButton->onClicked.Add(*this, &SettingsWindow::OnUpgradeIndicatorsButtonClick);
}

void SettingsWindow::RemoveEvents() {
    // A button added to SignEvents needs its line here too, or its handler would outlive the
    // unbinding.
    closeButton->onClicked.RemoveAll(*this);
    soundsButton->onClicked.RemoveAll(*this);
    vibroButton->onClicked.RemoveAll(*this);
    shareButton->onClicked.RemoveAll(*this);
    upgradeIndicatorsButton->onClicked.RemoveAll(*this);
}

void SettingsWindow::OnCloseButtonClick() {
    // The menu takes the screen back, which closes this window. Only the button leads there: a window that opens
    // over this one, as the level's end after a restart, stays open.
    MainMenu::Instance->OpenAnimated();
}

void SettingsWindow::OnSoundsButtonClick() {
    SoundManager::Instance->ToggleSounds();
}

void SettingsWindow::OnVibroButtonClick() {
    VibrationController::Instance->ToggleVibro();
}

void SettingsWindow::OnShareButtonClick() {
    ShareManager::Instance->BrimoMergeUrlShare({}, {});
}

void SettingsWindow::OnUpgradeIndicatorsButtonClick() {
    // Flipped before the two updates: the label reads the new value directly, and the merge system
    // can ask for it through AreUpgradeIndicatorsHidden.
    areUpgradeIndicatorsHidden = !areUpgradeIndicatorsHidden;
    UpdateUpgradeIndicatorsLabel();
    GameManager::Instance->MergeSystem().UpdateCurrentDrinkUpgrades();
}

void SettingsWindow::UpdateUpgradeIndicatorsLabel() {
    // The caption names what the next click does, not the present state: while the indicators are
    // hidden it reads SHOW.
    upgradeIndicatorsButton->Text().SetText(areUpgradeIndicatorsHidden ? "SHOW" : "HIDE");
}
