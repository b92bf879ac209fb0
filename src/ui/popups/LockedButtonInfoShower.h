// Shows a message bubble when a locked button is tapped, and hides it after a while or at the next press.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;
class InfoPopup;

class LockedButtonInfoShower : public Component {
public:
    Ref<InfoPopup> infoPopup;
    Ref<HyperCasualButton> button;
    /// Seconds of real time; 0 or less never hides by itself.
    float autoCloseDelay = 2.5f;
    bool autoClosePopupWithClick = true;

    bool IsActive() const { return isActive; }
    void Activate() { isActive = true; }
    void Deactivate() { isActive = false; }

    void ShowInfoPopup();
    void StartAutoHide();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool isActive = true;
};
