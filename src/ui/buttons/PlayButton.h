// A game mode's button, which wears a cover until enough levels have been completed.
#pragma once

#include "ui/buttons/HyperCasualButton.h"

class PlayButton : public HyperCasualButton {
public:
    Ref<RectObject> cover;
    Ref<engine::Label> progressText;
    Ref<RectObject> newIcon;

    void Lock(int levelsAmountToComplete);
    void Unlock();
    void ShowNewIcon();
    void HideNewIcon();
};
