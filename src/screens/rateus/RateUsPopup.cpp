/*
 * Trades two groups by scale: the stars at first, and a thank-you once the rating is sent. A
 * tapped star stores its rating in the manager and brings up the send button; sending calls the
 * manager, swaps the groups and then hides the popup. Initialize must come before the first send,
 * which uses the manager without checking it.
 */
#include "screens/rateus/RateUsPopup.h"

#include "screens/rateus/RateUsManager.h"
#include "screens/rateus/RateUsStar.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float SwapTime = 0.25f;
constexpr float ThankYouTime = 0.5f;

}  // namespace

void RateUsPopup::Initialize(IRateUsManager& rateUsManager) {
    manager = &rateUsManager;
    for (int id = 0; const auto& star : stars) {
        star->SetId(id++);
        star->MakeDeselected();
        star->OnClick.Add(*this, &RateUsPopup::OnStarClick);
    }
    ShowStarsNow();
    sentButton->Deactivate();
}

void RateUsPopup::OnEnable() {
    sentButton->onClicked.Add(*this, &RateUsPopup::OnSentButtonClick);
    ShowStars();
}

void RateUsPopup::OnDisable() {
    sentButton->onClicked.Remove(*this, &RateUsPopup::OnSentButtonClick);
}

void RateUsPopup::OnStarClick(RateUsStar& chosen) {
    // Ids start at 0 and ratings at 1: the third star has id 2, stores 3 and lights ids 0 to 2.
    manager->SetRating(chosen.Id() + 1);
    for (const auto& star : stars) star->Id() <= chosen.Id() ? star->MakeSelected() : star->MakeDeselected();
    sentButton->Activate();
}

void RateUsPopup::OnSentButtonClick() {
    manager->TryInvokeStoreReview();
    sentButton->Deactivate();
    closeButton->Deactivate();
    ShowThankYou(0, [this] { Hide(); });
}

void RateUsPopup::ShowStars() {
    SwapGroups(*thankYouGroup, *starsGroup).OnComplete([this] { ShowStarsNow(); });
}

void RateUsPopup::ShowStarsNow() {
    starsGroup->SetActive(true);
    thankYouGroup->SetActive(false);
}

// With no delay, `onComplete` runs after 0.75 seconds: 0.25 for the swap and 0.5 to read the
// thanks.
void RateUsPopup::ShowThankYou(float delay, Callback onComplete) {
    SwapGroups(*starsGroup, *thankYouGroup)
        .SetDelay(delay)
        .AppendInterval(ThankYouTime)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            ShowTankYouNow();
            if (onComplete) onComplete();
        });
}

void RateUsPopup::ShowTankYouNow() {
    thankYouGroup->SetActive(true);
    starsGroup->SetActive(false);
}

tween::Tween RateUsPopup::SwapGroups(SceneObject& leaving, SceneObject& coming) {
    coming.SetActive(true);
    // Must come before the new sequence is made, since that one carries the same id.
    tween::Kill(*this);
    return tween::Sequence(*this)
        .SetId(*this)
        .Unscaled()
        .Append(tween::Scale(leaving, 0.0f, SwapTime))
        .Join(tween::Scale(coming, 1.0f, SwapTime));
}
