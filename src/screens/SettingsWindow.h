// The switches for sound, vibration and the board's upgrade indicators, and the share button.
#pragma once

#include "engine/render/Handles.h"
#include "ui/windows/UIWindow.h"

class HyperCasualButton;
class SettingsCasualButton;

class SettingsWindow : public UIWindow {
public:
    static inline Ref<SettingsWindow> Instance;

    Ref<HyperCasualButton> closeButton;
    Ref<SettingsCasualButton> soundsButton;
    Ref<SettingsCasualButton> vibroButton;
    Ref<HyperCasualButton> shareButton;
    Ref<HyperCasualButton> upgradeIndicatorsButton;
    // The two faces of the sound button, swapped in by DisplaySoundsOn and DisplaySoundsOff.
    engine::SpritePtr soundsOn;
    engine::SpritePtr soundsOff;
    engine::SpritePtr vibroOn;
    engine::SpritePtr vibroOff;

    bool AreUpgradeIndicatorsHidden() const { return areUpgradeIndicatorsHidden; }

    // These four set an icon and switch nothing, so the caller must pick the one that matches the
    // real state.
    void DisplaySoundsOn();
    void DisplaySoundsOff();
    void DisplayVibroOn();
    void DisplayVibroOff();

    void Save() const;

private:
    void OnWake() override;
    void OnStart() override;
    void SignEvents() override;
    void RemoveEvents() override;

    void OnCloseButtonClick();
    void OnSoundsButtonClick();
    void OnVibroButtonClick();
    void OnShareButtonClick();
    void OnUpgradeIndicatorsButtonClick();
    // Has to follow every change of the flag, or the caption would offer the wrong action.
    void UpdateUpgradeIndicatorsLabel();

    // Replaced in OnWake by the saved value, if there is one.
    bool areUpgradeIndicatorsHidden = false;
};
