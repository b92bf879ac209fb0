/*
 * Takes the popup from its hidden look to its revealed one. Enabling it resets everything to the
 * hidden look; the reveal button then runs one tween sequence that brings in the current ad's
 * icon, texts and video along the way and ends by setting the revealed layout outright. The ad is
 * asked for again at each step, so a step that finds none leaves the screen as it is. Initialize
 * has to read the template before the first enabling, because the reset writes those stored values
 * back.
 */
#include "services/crossapp/CrossAppAdsPopup.h"

#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "level/VibrationController.h"
#include "level/sound/SoundManager.h"
#include "platform/Browser.h"
#include "platform/VideoPlayer.h"
#include "services/application/ApplicationExtensions.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "ui/animation/AttractAnimationScale.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

using AudioOutput = platform::VideoPlayer::AudioOutput;

// Five steps run one after another, with the pause before the last: 5 * 0.2 + 0.25 = 1.25 of
// unscaled time for the whole reveal.
constexpr float Step = 0.2f;
constexpr float PauseBeforeVideo = 0.25f;
constexpr float IconSwell = 1.1f;
constexpr float UnlockedIconSwell = 1.5f;

// Null without a manager or without a chosen ad. The pointer is borrowed from the manager's shared
// pointer, so use it within the call and don't store it.
const CrossAppAd* CurrentAd() {
    const auto& manager = CrossAppAdsManager::Instance;
    return manager ? manager->CurrentCrossAppAd().get() : nullptr;
}

}  // namespace

void CrossAppAdsPopup::OnWake() {
    // It stops game time while shown, unless game time already stands, and gives it back as it found it.
    autoPauseTime = true;
    UIPopup::OnWake();
    // The pulse is optional: without the component the handle stays empty, and whoever uses it
    // tests for that.
    if (auto* pulse = iconGroup->Find<AttractAnimationScale>()) iconGroupAttractAnimation = *pulse;
}

void CrossAppAdsPopup::Initialize(Callback onAdClosedAction) {
    this->onAdClosedAction = std::move(onAdClosedAction);
    // Read while the labels still hold the template. A call made after a reveal would store the
    // ad's texts as the hidden look.
    initialTitle = title->Text();
    initialDescription = description->Text();
    initialIcon = icon->GetSprite();
}

void CrossAppAdsPopup::OnEnable() {
    revealButton->onClicked.Add(*this, &CrossAppAdsPopup::OnRevealClick);
    getButton->onClicked.Add(*this, &CrossAppAdsPopup::OnGetClick);
    // After the popup's own listener, which hides it.
    closeButton->onClicked.Add(*this, &CrossAppAdsPopup::OnCloseClick);
    MakeHidden();
}

void CrossAppAdsPopup::OnDisable() {
    revealButton->onClicked.Remove(*this, &CrossAppAdsPopup::OnRevealClick);
    // May be gone already, since OnGetClick takes it off once a page has opened. OnEnable puts it
    // back for the next showing.
    getButton->onClicked.Remove(*this, &CrossAppAdsPopup::OnGetClick);
    closeButton->onClicked.Remove(*this, &CrossAppAdsPopup::OnCloseClick);
    // The video stops before the game's sounds return, so the two are not heard together.
    ClearVideo();
    TryEnableSounds();
}

void CrossAppAdsPopup::OnHide() {
    if (onAdClosedAction) onAdClosedAction();
}

void CrossAppAdsPopup::OnUpdate() {
    // Unscaled, because game time stands while the popup is shown. The remainder keeps the angle
    // below a full turn, so it doesn't lose precision as it grows: 359.9 + 0.2 becomes 0.1.
    highlightAngle = std::fmod(highlightAngle + HighlightSpeed * Time::UnscaledDelta(), 360.0f);
    highlight->SetLocalEuler({0, 0, highlightAngle});
}

void CrossAppAdsPopup::OnCloseClick() {
    // The manager reads IsRevealed for the kind of skip.
    const auto& manager = CrossAppAdsManager::Instance;
    if (!manager) return;
    // The skip counts for the current ad, so it has to be registered before another one is chosen.
    manager->RegisterSkip();
    manager->StartChoosingNewAd();
}

void CrossAppAdsPopup::OnRevealClick() {
    const auto& manager = CrossAppAdsManager::Instance;
    // The flag is set as soon as the animation starts, so a second press during it neither
    // restarts it nor counts twice.
    if (isRevealed || !manager || !manager->CurrentCrossAppAd()) return;

    PlayRevealAnimation();
    manager->RegisterReveal();
}

void CrossAppAdsPopup::OnGetClick() {
    const auto* ad = CurrentAd();
    if (!ad || ApplicationExtensions::HasNoInternetConnection()) return;

    // The address comes from the server: only a web address is opened, and only an opened page is a store visit.
    if (!platform::Browser().Open(ad->Config().AppURL())) return;
    // Once for each opening, however fast the taps come that follow.
    getButton->onClicked.Remove(*this, &CrossAppAdsPopup::OnGetClick);
    CrossAppAdsManager::Instance->RegisterClick();
}

void CrossAppAdsPopup::MakeHidden() {
    // A reveal cut short would otherwise keep running over the resets below, and its callbacks
    // would bring the ad's icon and texts back.
    tween::Kill(*this);
    isRevealed = false;
    PlaceGroups(false);

    lockedIconGroup->SetActive(true);
    lockedIconGroup->SetLocalScale(Vector3(1));
    unlockedIconGroup->SetActive(false);
    unlockedIconGroup->SetLocalScale(Vector3(0));
    iconGroup->SetLocalScale(Vector3(1));
    videoGroup->Object().SetActive(false);
    videoGroup->SetAlpha(0);
    videoPlayer->Stop();

    revealButton->Object().SetActive(true);
    revealButton->Object().SetLocalScale(Vector3(1));
    getButton->Object().SetActive(false);

    if (iconGroupAttractAnimation) iconGroupAttractAnimation->StartAnimation();
    ResetData();
    ResetIcon();
}

// Sets only the layout, the visibility and the buttons; the ad's contents and the flag come from
// PlayRevealAnimation. The get button first becomes active here, so it can't be pressed while the
// reveal is still moving.
void CrossAppAdsPopup::MakeRevealed() {
    PlaceGroups(true);
    StopIconPulse();
    lockedIconGroup->SetActive(false);
    unlockedIconGroup->SetActive(true);
    videoGroup->Object().SetActive(true);
    videoGroup->SetAlpha(1);
    revealButton->Object().SetActive(false);
    getButton->Object().SetActive(true);
}

// Jumps to the same anchors that the reveal tweens towards, so the call at the end of the
// animation causes no visible move.
void CrossAppAdsPopup::PlaceGroups(bool isRevealedLayout) {
    titlesGroup->SetAnchors(isRevealedLayout ? titlesGroupRevealedAnchorMin : titlesGroupHiddenAnchorMin,
                            isRevealedLayout ? titlesGroupRevealedAnchorMax : titlesGroupHiddenAnchorMax);
    iconGroup->SetAnchors(isRevealedLayout ? iconGroupRevealedAnchorMin : iconGroupHiddenAnchorMin,
                          isRevealedLayout ? iconGroupRevealedAnchorMax : iconGroupHiddenAnchorMax);
}

void CrossAppAdsPopup::StopIconPulse() {
    if (!iconGroupAttractAnimation) return;
    iconGroupAttractAnimation->StopAnimation();
    // Its way back to rest would fight the reveal over the group's scale.
    tween::Kill(iconGroupAttractAnimation->InstanceId());
}

void CrossAppAdsPopup::PlayRevealAnimation() {
    // Set at the start rather than on completion, so closing the popup in the middle of the
    // animation already counts as closing a revealed ad.
    isRevealed = true;
    // Both groups are active from here on but still unseen, at alpha 0 and scale 0, until their
    // tweens bring them in.
    videoGroup->Object().SetActive(true);
    unlockedIconGroup->SetActive(true);
    StopIconPulse();

    // Keyed by the popup itself, since the show and hide fades are keyed by its number.
    tween::Kill(*this);
    // Append waits for what came before, and Join runs alongside the last Append. The group swells
    // until 0.2, and the new icon is set while the lock still stands. The lock and the button
    // shrink until 0.4 as the unlocked icon overshoots to 1.5; texts, particles and vibration come
    // at that peak. The icon settles by 0.6 and the group by 0.8. The video is requested at 1.05,
    // and the layout moves until 1.25.
    tween::Sequence(*this)
        .SetId(*this)
        .Unscaled()
        .Append(tween::Scale(*iconGroup, IconSwell, Step))
        .AppendCallback([this] { SetAdIcon(); })
        .Append(tween::Scale(*lockedIconGroup, 0.0f, Step))
        .Join(tween::Scale(*unlockedIconGroup, UnlockedIconSwell, Step))
        .Join(tween::Scale(revealButton->Object(), 0.0f, Step))
        .AppendCallback([this] {
            SetAdData();
            revealEffect->Play();
            if (VibrationController::Instance) VibrationController::Instance->TriggerSuccess();
        })
        .Append(tween::Scale(*unlockedIconGroup, 1.0f, Step))
        .Append(tween::Scale(*iconGroup, 1.0f, Step))
        .AppendInterval(PauseBeforeVideo)
        .AppendCallback([this] { SetVideo(); })
        .Append(tween::AnchorMin(*titlesGroup, titlesGroupRevealedAnchorMin, Step))
        .Join(tween::AnchorMax(*titlesGroup, titlesGroupRevealedAnchorMax, Step))
        .Join(tween::AnchorMin(*iconGroup, iconGroupRevealedAnchorMin, Step))
        .Join(tween::AnchorMax(*iconGroup, iconGroupRevealedAnchorMax, Step))
        .Join(tween::Fade(*videoGroup, 1, Step))
        .OnComplete([this] { MakeRevealed(); });
}

void CrossAppAdsPopup::SetAdData() {
    if (const auto* ad = CurrentAd()) {
        title->SetText(ad->Config().Title());
        description->SetText(ad->Config().Description());
    }
}

void CrossAppAdsPopup::SetAdIcon() {
    // An ad whose picture is absent keeps the template's icon.
    if (const auto* ad = CurrentAd(); ad && ad->IconSprite()) icon->SetSprite(ad->IconSprite());
}

void CrossAppAdsPopup::ResetData() {
    title->SetText(initialTitle);
    description->SetText(initialDescription);
}

void CrossAppAdsPopup::ResetIcon() {
    icon->SetSprite(initialIcon);
}

void CrossAppAdsPopup::SetVideo() {
    const auto* ad = CurrentAd();
    // Without a video the reveal still goes on to its final layout.
    if (!ad || ad->VideoPath().empty()) return;

    videoPlayer->SetSource(ad->VideoPath());
    // Taking the listener off first keeps it single however many ads are shown; otherwise one
    // prepared video would call it several times. It is in place before Prepare, so the event
    // can't be missed.
    videoPlayer->OnPrepared.Remove(*this, &CrossAppAdsPopup::OnVideoPrepared);
    videoPlayer->OnPrepared.Add(*this, &CrossAppAdsPopup::OnVideoPrepared);
    videoPlayer->Prepare();
}

void CrossAppAdsPopup::OnVideoPrepared() {
    // The game goes silent only when the video is ready, not while it loads, and the audio output
    // is chosen before playback starts.
    TryDisableSounds();
    videoPlayer->Play();
}

void CrossAppAdsPopup::ClearVideo() {
    videoPlayer->Stop();
    videoPlayer->SetSource("");
    videoPlayer->ReleasePicture();
}

// With game sound on, silences the game, lets the video be heard and remembers having done so.
// With it off, or with no sound manager, the video is muted too. A repeated call after silencing
// changes nothing.
void CrossAppAdsPopup::TryDisableSounds() {
    const auto& sound = SoundManager::Instance;
    if (!isSoundDisabled && sound && sound->IsSoundEnabled()) {
        sound->DisableSoundSilently();
        videoPlayer->SetAudioOutput(AudioOutput::Direct);
        isSoundDisabled = true;
    } else if (!isSoundDisabled) {
        // The player has switched sound off.
        videoPlayer->SetAudioOutput(AudioOutput::None);
    }
}

void CrossAppAdsPopup::TryEnableSounds() {
    const auto& sound = SoundManager::Instance;
    // Only a silence made by this popup is lifted; a player who had turned sound off keeps it off.
    if (!isSoundDisabled || !sound) return;

    sound->EnableSoundSilently();
    videoPlayer->SetAudioOutput(AudioOutput::Direct);
    isSoundDisabled = false;
}

// False for a muted video even if its file has a sound track.
bool CrossAppAdsPopup::IsCurrentVideoHasAudio() const {
    return videoPlayer->HasAudioTrack() && videoPlayer->GetAudioOutput() != AudioOutput::None;
}
