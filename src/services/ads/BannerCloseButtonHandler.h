// Shows or hides the object that holds a close button for the banner.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class BannerCloseButtonHandler : public Component {
public:
    Ref<HyperCasualButton> button;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    void OnWake() override { Show(); }
};
