// A video button whose reward takes several videos. It saves how many have been watched.
#pragma once

#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

class ProgressBar;

class HyperCasualButtonMultiRewardedVideo : public HyperCasualButtonRewardedVideo {
public:
    /// Goes into the save key, so no two buttons may share one.
    int id = 0;
    Ref<engine::Label> videosAmountText;
    Ref<ProgressBar> progressBar;
    int videosAmount = 3;
    Callback actionWhenFinalVideoIsWatched;

    int WatchedVideos() const { return watchedVideos; }
    void SetActionWhenFinalVideoIsWatched(Callback action) { actionWhenFinalVideoIsWatched = std::move(action); }

    void Load();
    void Save() const;
    void Clear();
    void IncrementWatchedVideos();
    void UpdateVideosAmountText();
    void OnVideoWatched();

protected:
    void OnWake() override;

private:
    std::string SaveKey() const;

    int watchedVideos = 0;
};
