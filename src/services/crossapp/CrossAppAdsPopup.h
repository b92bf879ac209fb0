// The house ad for one of the maker's apps. It first shows a hidden app; a reveal shows the app's icon, title and
// description and plays its video, and the get button then opens its store page. Closing it is a skip. While it is
// shown game time stands, and while its video plays with sound the game's own sounds are silent.
#pragma once

#include "engine/render/Handles.h"
#include "ui/popups/UIPopup.h"

class AttractAnimationScale;

namespace platform {
class VideoPlayer;
}

class CrossAppAdsPopup : public UIPopup {
public:
    /// Degrees per second of real time.
    static constexpr float HighlightSpeed = 10;

    /// Holds the title and the description.
    Ref<RectObject> titlesGroup;
    Ref<engine::Label> title;
    Ref<engine::Label> description;
    /// The rays behind the icon.
    Ref<RectObject> highlight;
    /// Holds the locked and the unlocked icon.
    Ref<RectObject> iconGroup;
    Ref<RectObject> lockedIconGroup;
    Ref<RectObject> unlockedIconGroup;
    Ref<engine::Image> icon;
    Ref<HyperCasualButton> revealButton;
    Ref<HyperCasualButton> getButton;
    Ref<engine::CanvasGroup> videoGroup;
    Ref<engine::ParticleSystem> revealEffect;
    Ref<platform::VideoPlayer> videoPlayer;

    // The two layouts: the groups' anchors before and after the reveal.
    Vector2 titlesGroupHiddenAnchorMin, titlesGroupHiddenAnchorMax;
    Vector2 titlesGroupRevealedAnchorMin, titlesGroupRevealedAnchorMax;
    Vector2 iconGroupHiddenAnchorMin, iconGroupHiddenAnchorMax;
    Vector2 iconGroupRevealedAnchorMin, iconGroupRevealedAnchorMax;

    /// The reveal has started.
    bool IsRevealed() const { return isRevealed; }

    /// `onAdClosedAction` runs whenever the popup starts to hide. The template's texts and icon are the hidden look.
    void Initialize(Callback onAdClosedAction);

    void MakeHidden();
    void MakeRevealed();
    void PlayRevealAnimation();

    void SetAdData();
    void SetAdIcon();
    void SetVideo();
    void ClearVideo();
    void ResetData();
    void ResetIcon();

    void TryDisableSounds();
    void TryEnableSounds();
    bool IsCurrentVideoHasAudio() const;

protected:
    void OnWake() override;
    void OnHide() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnCloseClick();
    void OnRevealClick();
    void OnGetClick();
    void OnVideoPrepared();
    void StopIconPulse();
    void PlaceGroups(bool isRevealedLayout);

    Ref<AttractAnimationScale> iconGroupAttractAnimation;
    std::string initialTitle;
    std::string initialDescription;
    engine::SpritePtr initialIcon;
    Callback onAdClosedAction;
    float highlightAngle = 0;
    /// This popup has silenced the game.
    bool isSoundDisabled = false;
    bool isRevealed = false;
};
