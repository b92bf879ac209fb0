/*
 * Remembers the resting scale, icon rotation and colours once, then expresses each state as a
 * tween towards or away from them. Looks carry the button as their tween id and the icon shake
 * carries iconRect, so either can be killed without the other. Both run on real time. The pointer
 * hooks come from BaseButton, while Activate and Deactivate switch the state directly.
 */
#include "ui/buttons/HyperCasualButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ShineEffect.h"

namespace {

constexpr float LookTime = 0.2f;
constexpr float OvershootTime = 0.1f;

constexpr float ShakePause = 1;
constexpr float ShakeTime = 0.5f;
constexpr int ShakeVibrato = 7;

}  // namespace

void HyperCasualButton::OnWake() {
    Initialize();
}

void HyperCasualButton::OnEnable() {
    PlayIconShake();
}

void HyperCasualButton::OnDisable() {
    StopIconShake();
}

void HyperCasualButton::OnDestroy() {
    // The two ids need separate kills, or tweens could go on using an object that is gone.
    tween::Kill(*this);
    if (iconRect) tween::Kill(*iconRect);
}

void HyperCasualButton::Initialize() {
    if (std::exchange(isInitialized, true)) return;

    // Has to be read before any tween touches the button, or a pressed size would be taken for the
    // resting one.
    if (baseRect) initialScale = baseRect->LocalScale();
    if (iconRect) initialIconRotation = iconRect->LocalRotation();
    InitializeColors();
    TryToGetShiny();
}

void HyperCasualButton::InitializeColors() {
    // Images go first, so that the front entry is the first image's colour, which GetColor relies
    // on.
    for (const auto& image : images) initialColors.push_back({image, image->GetColor()});
    for (const auto& label : texts) initialColors.push_back({label, label->GetColor()});
}

void HyperCasualButton::TryToGetShiny() {
    if (!images.empty()) shiny = images.front()->Object().Find<engine::ShineEffect>();
}

Color HyperCasualButton::GetColor() const {
    // Needs at least one image: at() throws on an empty list. Once initialized, the remembered
    // colour is used, since the image itself may be tinted at that moment.
    const auto& image = images.at(0);
    return isInitialized ? initialColors.front().color : image->GetColor();
}

void HyperCasualButton::Activate() {
    PlayIconShake();
    ToInteractive();
}

void HyperCasualButton::Deactivate() {
    StopIconShake();
    ToNonInteractive();
}

void HyperCasualButton::Down() {
    tween::Kill(*this);
    isPressed = true;
    const auto look = NewLook();
    // scale.x is an absolute scale, not a factor of initialScale.
    if (baseRect) look.Append(tween::Scale(*baseRect, scale.x, LookTime));
    JoinTint(look, pressedColor, LookTime);
}

void HyperCasualButton::Up() {
    tween::Kill(*this);
    isPressed = false;
    const auto look = NewLook();
    if (baseRect) look.Append(tween::Scale(*baseRect, scale.y, OvershootTime));
    // Must stand between the two scale steps, so that the colours return during the overshoot. The
    // button goes to 1.1 in 0.1 seconds, then to its resting scale in 0.2.
    JoinInitialColors(look, OvershootTime);
    if (baseRect) look.Append(tween::Scale(*baseRect, initialScale, LookTime));
}

// Returns size and colour together without the overshoot, which marks a completed click.
void HyperCasualButton::FailedUp() {
    tween::Kill(*this);
    isPressed = false;
    const auto look = NewLook();
    if (baseRect) look.Append(tween::Scale(*baseRect, initialScale, LookTime));
    JoinInitialColors(look, LookTime);
}

void HyperCasualButton::ToInteractive() {
    isInteractive = true;
    OnBecameActive.Raise();
    OnIntractabilityChanged.Raise(true);
    JoinInitialColors(NewLook(), LookTime);
    EnableShiny();
}

void HyperCasualButton::ToNonInteractive() {
    isInteractive = false;
    OnBecameInactive.Raise();
    OnIntractabilityChanged.Raise(false);

    // Earlier looks are not killed here: when a click handler switches the button off, the spring
    // back begun by Up still restores the size.
    const auto look = NewLook();
    // Switched off under the finger, the button gets no release that would restore its size.
    if (std::exchange(isPressed, false) && baseRect) look.Append(tween::Scale(*baseRect, initialScale, LookTime));
    JoinTint(look, inactiveColor, LookTime);
    DisableShiny();
}

tween::Tween HyperCasualButton::NewLook() {
    // A button in a closed window is switched before it wakes, and must not take its grey for its own colour.
    Initialize();
    return tween::Sequence(*this).SetId(*this).Unscaled();
}

void HyperCasualButton::JoinTint(const tween::Tween& look, Color color, float duration) const {
    // Each tint joins the step appended last, so all colours change together and alongside the
    // scaling.
    for (const auto& tinted : initialColors) look.Join(tween::Tint(*tinted.graphic, color, duration));
}

void HyperCasualButton::JoinInitialColors(const tween::Tween& look, float duration) const {
    for (const auto& tinted : initialColors) look.Join(tween::Tint(*tinted.graphic, tinted.color, duration));
}

void HyperCasualButton::ShowIndicator() {
    indicator->SetActive(true);
}

void HyperCasualButton::HideIndicator() {
    indicator->SetActive(false);
}

void HyperCasualButton::SetBaseRectSize(Vector2 size) {
    baseRect->SetSize(size);
}

void HyperCasualButton::PlayIconShake() {
    // An icon in an inactive window is not started; OnEnable tries again when it appears. The
    // playing flag keeps a second call, such as Activate after OnEnable, from restarting the
    // shake.
    if (!shakeIcon || isIconShakePlaying || !Object().IsActiveInScene()) return;

    Initialize();
    isIconShakePlaying = true;
    // With shakeIcon set, iconRect must be assigned.
    iconRect->SetLocalRotation(initialIconRotation);
    tween::Kill(*iconRect);
    // Each loop waits 1 second and shakes for 0.5.
    tween::Sequence(*this)
        .SetId(*iconRect)
        .Unscaled()
        .SetLoops(tween::Forever)
        .AppendInterval(ShakePause)
        .Append(tween::PunchRotation(*iconRect, {0, 0, shakePower}, ShakeTime, ShakeVibrato));
}

void HyperCasualButton::StopIconShake() {
    if (!shakeIcon || !isIconShakePlaying) return;

    // Cleared before the icon is checked, so the state is right even if the icon has gone.
    isIconShakePlaying = false;
    if (!iconRect) return;
    tween::Kill(*iconRect);
    tween::LocalRotate(*iconRect, engine::NoRotation, LookTime).Unscaled();
}

engine::ShineEffect* HyperCasualButton::Shiny() const {
    // A shine added after the button woke is found too.
    if (shiny) return shiny.Get();
    // Only the first image is searched, and a missing shine is a normal result that the callers
    // skip.
    return images.empty() ? nullptr : images.front()->Object().Find<engine::ShineEffect>();
}

void HyperCasualButton::EnableShiny() {
    if (auto* shiny = Shiny()) shiny->Play();
}

void HyperCasualButton::DisableShiny() {
    if (auto* shiny = Shiny()) shiny->Stop();
}
