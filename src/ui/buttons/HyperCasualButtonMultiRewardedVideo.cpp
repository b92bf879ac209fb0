/*
 * Counts watched videos across sessions and runs the final action once the count reaches
 * videosAmount. Each video is saved before anything reacts to it.
 */
#include "ui/buttons/HyperCasualButtonMultiRewardedVideo.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/canvas/Label.h"
#include "foundation/math/Saturate.h"
#include "platform/Store.h"
#include "ui/widgets/ProgressBar.h"

void HyperCasualButtonMultiRewardedVideo::OnWake() {
    HyperCasualButtonRewardedVideo::OnWake();
    isInfinite = false;
    Load();
    UpdateVideosAmountText();
    // Replaces any action set before waking; owners use actionWhenFinalVideoIsWatched instead.
    actionWhenVideoIsWatched = [this] { OnVideoWatched(); };
}

std::string HyperCasualButtonMultiRewardedVideo::SaveKey() const {
    // Changing this format or an id abandons the counts already saved.
    return fmt::format("ButtonMultiRewardedVideo{0}.WatchedVideos", id);
}

void HyperCasualButtonMultiRewardedVideo::Load() {
    watchedVideos = platform::Saves().GetWithin(SaveKey(), 0, std::numeric_limits<int>::max()).value_or(0);
}

void HyperCasualButtonMultiRewardedVideo::Save() const {
    platform::Saves().Set(SaveKey(), watchedVideos);
}

void HyperCasualButtonMultiRewardedVideo::Clear() {
    watchedVideos = 0;
    Save();
}

void HyperCasualButtonMultiRewardedVideo::IncrementWatchedVideos() {
    // Adding 1.0 makes the sum a double, so the largest int does not overflow before it is
    // saturated.
    watchedVideos = Saturate<int>(watchedVideos + 1.0);
    Save();
}

void HyperCasualButtonMultiRewardedVideo::UpdateVideosAmountText() {
    videosAmountText->SetText(fmt::format("{0}/{1}", watchedVideos, videosAmount));
    // The cast avoids integer division: 1 of 3 gives about 0.33. The comparison also keeps a
    // videosAmount of zero from being a divisor.
    progressBar->UpdateFillAnimated(watchedVideos < videosAmount ? float(watchedVideos) / videosAmount : 1);
}

void HyperCasualButtonMultiRewardedVideo::OnVideoWatched() {
    IncrementWatchedVideos();
    UpdateVideosAmountText();

    // With three videos, the first two make the button ready again and the third goes on to the
    // final action. The count then stays until Clear is called.
    if (watchedVideos < videosAmount) {
        SetActive();
        UpdateActivity();
        return;
    }

    SetWatched();
    if (actionWhenFinalVideoIsWatched) {
        actionWhenFinalVideoIsWatched();
    } else {
        engine::Log::Error("{0} actionWhenFinalVideoIsWatched isn't set!", Object().Name());
    }
}
