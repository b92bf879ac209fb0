// A bubble beside the buy button that offers the next drink for a video while the player cannot afford it.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class HyperCasualButton;
class HyperCasualButtonRewardedVideo;
namespace Tavrono::MergeSystem {
class Grid;
}

class PopupBuyWithVideo : public Component {
public:
    /// The buy button.
    Ref<HyperCasualButton> parentButton;
    Ref<HyperCasualButtonRewardedVideo> videoButton;
    Ref<HyperCasualButton> closeButton;
    /// Real seconds in which the bubble does not come up again by itself.
    float cooldown = 20;

    bool IsHidden() const { return isHidden; }

    /// Does nothing on the first two levels.
    void Show();
    void Hide();
    void HideNow();
    void StartCooldown();
    void SetActionWhenVideoIsWatched(Callback action);

private:
    void OnWake() override;
    void OnDestroy() override;

    void SignEvents();
    void RemoveEvents();
    void ParentButtonOnBecameActive() { Hide(); }
    void ParentButtonOnBecameInactive();
    void OnInactiveParentButtonClick();
    void OnBoardChanged();
    void OnCloseButtonClick() { Hide(); }
    void OnVideoWatched();
    tween::Tween ScaleTo(float scale);

    Ref<Tavrono::MergeSystem::Grid> grid;
    std::string cooldownId;
    bool isCoolingDown = false;
    bool isHidden = false;
};
