// The actions of the debug menu, one small component for each button.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"
#include "foundation/currency/Price.h"

class AdaptivePriceView;
class HyperCasualButton;

/// Listens to its button while enabled.
class DebugMenuButton : public Component {
public:
    Ref<HyperCasualButton> button;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClick() = 0;
};

/// Shows the interstitial cooldown; a click skips it.
class DebugMenuAdsInterstitialCooldownUpdater : public DebugMenuButton {
public:
    Ref<engine::Label> timeField;

    static std::string SecondsToTimeString(float timeInSeconds);

private:
    void OnUpdate() override;
    void OnClick() override;
};

class DebugMenuButtonAddPrice : public DebugMenuButton {
public:
    /// May be none.
    Ref<AdaptivePriceView> adaptivePriceView;
    Price debugReward;

private:
    void OnEnable() override;
    void OnClick() override;
};

/// Also ends the application.
class DebugMenuButtonClearSaves : public DebugMenuButton {
    void OnClick() override;
};

class DebugMenuButtonFPS : public DebugMenuButton {
public:
    Ref<SceneObject> fpsCounter;

    bool IsFPSEnabled() const { return isFPSEnabled; }
    void EnableFPS() { SetFPSEnabled(true); }
    void DisableFPS() { SetFPSEnabled(false); }
    void ToggleFPS() { SetFPSEnabled(!isFPSEnabled); }

private:
    void OnWake() override { DisableFPS(); }
    void OnClick() override { ToggleFPS(); }
    void SetFPSEnabled(bool enabled);

    bool isFPSEnabled = false;
};

/// Writes the frame rate into the label on its object, twice a second.
class FpsCounter : public Component {
    void OnEnable() override;
    engine::Routine Count();
};

/// Its click has no effect.
class DebugMenuButtonStatesSwitch : public DebugMenuButton {
public:
    enum class ActionType { Complete, Fail, Restart };

    ActionType action = ActionType::Complete;

private:
    void OnClick() override {}
};

/// Shows the current cross-app ad at once, whether or not one is due.
class DebugMenuCrossAppAdsButtonHandler : public DebugMenuButton {
    void OnClick() override;
};

class DebugMenuShowInterstitial : public DebugMenuButton {
    void OnClick() override;
};

class DebugMenuShowRateUs : public DebugMenuButton {
    void OnClick() override;
};

class DebugMenuTestAppInstalled : public DebugMenuButton {
public:
    std::string debugPackageName;

private:
    void OnClick() override;
};
