// Shown when the boss has won: try again, or watch a video to beat it after all.
#pragma once

#include "ui/windows/UIWindow.h"

class HyperCasualButton;
class HyperCasualButtonRewardedVideo;

class GameOverWindow : public UIWindow {
public:
    static inline Ref<GameOverWindow> Instance;

    /// Try again.
    Ref<HyperCasualButton> nextButton;
    Ref<HyperCasualButtonRewardedVideo> skipButton;

private:
    void OnWake() override;
    void OnStart() override;
    void SignEvents() override;
    void Open() override;
    void RemoveEvents() override;
    void Close() override;

    void OnTryAgainButtonClick();
    void OnSkipButtonClick() { isSkipRequested = true; }
    void OnSkipWatched();

    /// A video's reward counts only in the opening that asked for it.
    bool isSkipRequested = false;
};
