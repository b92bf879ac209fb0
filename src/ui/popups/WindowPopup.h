// A panel that scales in over a dimmer of its own.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class WindowPopup : public Component {
public:
    Ref<engine::Image> dimmer;
    Ref<HyperCasualButton> closeButton;

    void Open();
    void Close();
    void CloseNow();
    void OnCloseButtonClick() { Close(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HideDimmer();
};
