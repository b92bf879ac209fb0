/*
 * Passes ready values on to the price view, the level text and the progress bar, and keeps no
 * state of its own.
 */
#include "merge/idle/IdleButton.h"

#include "engine/canvas/Label.h"
#include "foundation/Utilities.h"
#include "foundation/currency/CurrencyView.h"
#include "ui/widgets/ProgressBar.h"

void IdleButton::UpdatePrice(std::uint64_t price) {
    priceView->SetText(Utilities::GetTranslatedValueWithAbreviation(price));
}

void IdleButton::UpdateLevel(const std::string& level) {
    levelText->SetText(level);
}

void IdleButton::UpdateIcon(const engine::SpritePtr& sprite) {
    priceView->SetIcon(sprite);
}

void IdleButton::ShowCurrencyIcon() {
    priceView->ShowIcon();
}

void IdleButton::HideCurrencyIcon() {
    priceView->HideIcon();
}

void IdleButton::SetMax() {
    HideCurrencyIcon();
    // Replaces the price text, which SetNormal does not bring back; UpdatePrice has to follow it.
    priceView->SetText("MAX");
}

void IdleButtonProgress::SetProgress(int current, int max) {
    progressBar->SetText(fmt::format("{} / {}", current, max));
    // 3 of 12 fills 0.25, and a count above max stays at a full bar. The casts avoid integer
    // division, and max must not be zero.
    progressBar->UpdateFillNow(engine::Clamp01(static_cast<float>(current) / static_cast<float>(max)));
}
