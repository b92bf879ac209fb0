// A button that swaps its caption for a spinning loader while it waits for something.
#pragma once

#include "ui/buttons/HyperCasualButton.h"

class HyperCasualButtonLoading : public HyperCasualButton {
public:
    Ref<RectObject> loader;
    /// Degrees per second of real time.
    float loaderSpinSpeed = -300;

    void SetLoading();
    void SetReady();

protected:
    void OnLateUpdate() override { RotateLoader(); }

private:
    void RotateLoader();
};
