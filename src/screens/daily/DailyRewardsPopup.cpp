/*
 * Turns claim clicks into OnClaimClick and shows the state that DailyRewardsManager sets on the
 * tiles and the button.
 */
#include "screens/daily/DailyRewardsPopup.h"

#include "engine/canvas/Label.h"
#include "screens/daily/DailyRewardsPopupItem.h"
#include "ui/buttons/HyperCasualButton.h"

void DailyRewardsPopup::OnEnable() {
    claimButton->onClicked.Add(*this, &DailyRewardsPopup::OnClaimButtonClick);
}

void DailyRewardsPopup::OnDisable() {
    claimButton->onClicked.Remove(*this, &DailyRewardsPopup::OnClaimButtonClick);
}

void DailyRewardsPopup::OnClaimButtonClick() {
    OnClaimClick.Raise();
    // Gone until OnEnable adds it again, so a second click while the popup stays shown raises
    // nothing.
    claimButton->onClicked.Remove(*this, &DailyRewardsPopup::OnClaimButtonClick);
}

DailyRewardsPopupItem& DailyRewardsPopup::GetItem(int day) const {
    // Day 1 is items[0]; at() throws for day 0 or a day without a tile.
    return *items.at(static_cast<std::size_t>(day - 1));
}

void DailyRewardsPopup::SetLastClaimedDay(int day) {
    // With 3, days 1 to 3 are covered and the rest uncovered; 0 uncovers them all.
    for (int each = 1; each <= std::ssize(items); ++each)
        each <= day ? GetItem(each).SetClaimed() : GetItem(each).SetNotClaimed();
}

void DailyRewardsPopup::SetCurrentDay(int day) {
    for (int each = 1; each <= std::ssize(items); ++each)
        each == day ? GetItem(each).ShowSelection() : GetItem(each).HideSelection();
}

void DailyRewardsPopup::ActivateClaimButton() {
    claimButton->Text().SetText("CLAIM");
    claimButton->Activate();
}

void DailyRewardsPopup::DeactivateClaimButton() {
    claimButton->Text().SetText("Come back tomorrow!");
    claimButton->Deactivate();
}
