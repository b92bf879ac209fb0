// What the open-shop button carries: the opener, the lock until a level, and the dot while free money waits.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;
class IAPShopItemDaily;

/// Opens the shop on a click of the button on its object. Also on the need-more-money bubble's button.
class IAPShopPopupOpener : public Component {
public:
    Ref<HyperCasualButton> button;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
};

/// Keeps the button inactive before the configured level, and for good while the shop is disabled.
class IAPShopButtonUnlocker : public Component {
public:
    Ref<HyperCasualButton> button;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// Shows the indicator while the free money can be taken and the button can be used.
class IAPShopButtonIndicatorUpdater : public Component {
public:
    Ref<SceneObject> indicator;
    Ref<HyperCasualButton> button;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnManagerReady();
    void OnButtonInteractivityChanged(bool) { UpdateIndicator(); }
    void FindFreeMoneyItem();
    void UpdateIndicator();

    Ref<IAPShopItemDaily> freeMoneyShopItem;
    bool isItemSearched = false;
};
