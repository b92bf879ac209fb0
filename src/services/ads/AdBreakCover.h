// A full-screen cover that announces an interstitial with a short countdown, and holds merge input meanwhile.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;
class ProgressBar;

class AdBreakCover : public Component {
public:
    static inline Ref<AdBreakCover> Instance;

    Ref<engine::CanvasGroup> canvasGroup;
    Ref<HyperCasualButton> continueButton;
    Ref<ProgressBar> progressBar;
    /// Seconds of real time.
    float autoCloseDelay = 1;

    void Describe(engine::Fields& fields);

    /// Changes at the start of a fade, not at its end.
    bool IsOpen() const { return isOpen; }

    void Initialize() {}
    /// The action runs once, when the cover closes.
    void Open(Callback action);
    void Close();
    void OnClose() { Close(); }
    /// Neither gives input back nor runs the action.
    void CloseNow();

    void StartAutoClose();
    void StopAutoClose();
    void PauseAutoClose();
    void ContinueAutoClose();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void HoldControls();
    void OnControlsChanged(bool areEnabled);
    void OnAdsChanged();
    tween::Tween FadeTo(float alpha);

    Callback onClose;
    float currentAutoCloseDelay = 0;
    bool isAutoCloseStarted = false;
    /// What the gate goes back to: the state that the cover found, or the last one that anybody else has asked for.
    bool wereControlsEnabledOnOpen = false;
    bool isOpen = false;
};
