#include "services/shop/NeedMoreMoneyPopup.h"

#include "services/shop/IAPManager.h"
#include "ui/buttons/HyperCasualButtonPrice.h"

void NeedMoreMoneyPopup::OnEnable() {
    InfoPopup::OnEnable();
    openShopButton->onClicked.Add(*this, &NeedMoreMoneyPopup::OnOpenShopButtonClick);
}

void NeedMoreMoneyPopup::OnDisable() {
    InfoPopup::OnDisable();
    if (openShopButton) openShopButton->onClicked.Remove(*this, &NeedMoreMoneyPopup::OnOpenShopButtonClick);
}

void NeedMoreMoneyPopupButtonHandler::OnEnable() {
    button->OnClickUpInactive.Add(*this, &NeedMoreMoneyPopupButtonHandler::OnClickUpInactive);
}

void NeedMoreMoneyPopupButtonHandler::OnDisable() {
    if (button) button->OnClickUpInactive.Remove(*this, &NeedMoreMoneyPopupButtonHandler::OnClickUpInactive);
}

void NeedMoreMoneyPopupButtonHandler::OnClickUpInactive() {
    if (const auto popup = IAPManager::Instance->NeedMoreMoneyPopup()) popup->Show();
}
