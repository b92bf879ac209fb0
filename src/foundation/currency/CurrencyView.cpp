/*
 * Shows an amount at once or counts to it frame by frame. Both numeric overloads of SetText record
 * their target in `currentAmount`, where the next count starts. The animated one stops the running
 * count and hands the drawing to Count.
 */
#include "foundation/currency/CurrencyView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/math/Saturate.h"
#include "foundation/scene/TweenHelpers.h"
#include "foundation/text/TextExtensions.h"

namespace {

constexpr float PulseSeconds = 0.2f;
constexpr float PulseScale = 1.35f;

/// Exact at the end, where single precision is not.
std::uint64_t AmountBetween(std::uint64_t start, std::uint64_t end, float t) {
    if (t >= 1) return end;
    return Saturate<std::uint64_t>(std::nearbyint(engine::Lerp(static_cast<float>(start), static_cast<float>(end), t)));
}

}  // namespace

void CurrencyView::SetIcon(engine::SpritePtr sprite) {
    icon->SetSprite(std::move(sprite));
}

void CurrencyView::ShowIcon() {
    icon->SetEnabled(true);
}

void CurrencyView::HideIcon() {
    icon->SetEnabled(false);
}

void CurrencyView::SetText(std::string text) {
    textField->SetText(std::move(text));
}

void CurrencyView::SetText(std::uint64_t amount) {
    currentAmount = amount;
    SetText(TextExtensions::GetNumberWithAbbreviation(amount));
}

void CurrencyView::SetText(std::uint64_t value, float duration, Callback onComplete) {
    // Comes before both branches, as an older count would otherwise go on writing over the new
    // amount.
    StopTextAnimation();
    // A hidden label has no count to show, and under an inactive parent no routine would start at all.
    if (!Object().IsActiveInScene() || !textField->IsActiveAndEnabled()) {
        SetText(value);
        if (onComplete) onComplete();
        return;
    }
    // The target is recorded at once, not when the count arrives. If a count from 100 to 200 is
    // cut short by a call for 300, the next one runs from 200 to 300.
    const auto start = std::exchange(currentAmount, value);
    counting = StartRoutine(Count(start, value, duration < 0 ? animationTime : duration, std::move(onComplete)));
}

void CurrencyView::PlayPopupAnimation() {
    if (!Object().IsActiveInScene()) return;

    // Two pulses would otherwise scale the same icon together.
    pulse.Kill();
    pulse = TweenHelpers::DOPopupAnimation(icon->Object(), PulseSeconds, PulseScale);
    if (effect) effect->Play();
}

engine::Routine CurrencyView::Count(std::uint64_t start, std::uint64_t value, float duration, Callback onComplete) {
    // A duration of 0 still gets one pass, which shows the final amount. With 0.3 seconds and
    // frames of 0.125, the third pass reaches 0.375 and so t = 1.
    for (float elapsed = 0; elapsed <= duration;) {
        if (!textField->IsActiveAndEnabled()) {
            // A label hidden midway jumps to the target, and the callback below still runs.
            SetText(value);
            break;
        }
        elapsed += Time::UnscaledDelta();
        const float t = elapsed < duration ? elapsed / duration : 1;
        // Uses the overload for strings, because the numeric one would replace the target in
        // `currentAmount` with a value from midway.
        SetText(TextExtensions::GetNumberWithAbbreviation(AmountBetween(start, value, t)));
        co_await engine::NextFrame();
    }
    if (onComplete) onComplete();
}
