/*
 * Finds the button on its own object, listens to it only while enabled, and passes clicks to
 * DailyRewardsManager, whose OpenPopup does nothing while there is no popup.
 */
#include "screens/daily/DailyRewardsOpenButtonHandler.h"

#include "screens/daily/DailyRewardsManager.h"
#include "ui/buttons/HyperCasualButton.h"

void DailyRewardsOpenButtonHandler::OnWake() {
    button = Object().Get<HyperCasualButton>();
}

void DailyRewardsOpenButtonHandler::OnEnable() {
    button->onClicked.Add(*this, &DailyRewardsOpenButtonHandler::OnClick);
}

void DailyRewardsOpenButtonHandler::OnDisable() {
    button->onClicked.Remove(*this, &DailyRewardsOpenButtonHandler::OnClick);
}

void DailyRewardsOpenButtonHandler::OnClick() {
    DailyRewardsManager::Instance->OpenPopup();
}
