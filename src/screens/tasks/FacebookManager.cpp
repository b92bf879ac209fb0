/*
 * Starts the SDK on waking, unless it already runs, and then lets the tasks post to the feed. The
 * start ends in OnInitialized, which settles readiness and tells the listeners. A share is refused
 * until then, and afterwards its result runs one of the two actions.
 */
#include "screens/tasks/FacebookManager.h"

#include "engine/Log.h"
#include "engine/data/Fields.h"
#include "engine/math/Random.h"
#include "platform/Sharing.h"

namespace {

constexpr auto Name = "Brimo Merge";
constexpr auto Caption = "Create the most epic foam eruptions by mixing popular brimo drinks!";
constexpr auto Description = "Check out how many drinks I have! #brimomerge";

}  // namespace

void FacebookManager::Describe(engine::Fields& fields) {
    fields("androidAppLink", androidAppLink);
    fields("iosAppLink", iosAppLink);
    fields("videoLinks", videoLinks);
    // ShareBrimoFeed picks from this list without checking that it holds anything.
    fields.Require(!videoLinks.empty(), "videoLinks", "must hold at least one address");
}

void FacebookManager::OnWake() {
    Instance = *this;

    auto& sdk = platform::SocialFeed();
    if (sdk.IsInitialized()) {
        // OnReady is not raised on this path, so a listener must also look at IsReady.
        isReady = true;
        return;
    }
    // The answer may come after the manager is gone, so the reference is tested before use.
    sdk.Initialize([manager = Ref(*this)] {
        if (manager) manager->OnInitialized();
    });
}

void FacebookManager::OnInitialized() {
    auto& sdk = platform::SocialFeed();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        engine::Log::Error("FB can not initialize.");
    }
    isReady = sdk.IsInitialized();
    OnReady.Raise();
}

void FacebookManager::ShareBrimoFeed(Callback onSuccess, Callback onFailure) {
    if (!IsReady()) {
        engine::Log::Error("FacebookManager.ShareBrimoFeed but FB isn't initialized.");
        return;
    }

    const auto& video = engine::Random::Pick(videoLinks);
    const platform::FeedPost post{androidAppLink, Name, Caption, Description, video, video};
    platform::SocialFeed().Share(
        post, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const platform::FeedResult& result) {
            // A cancelled post counts as a failure even when its error text is empty.
            if (!result.error.empty() || result.isCancelled) {
                engine::Log::Warning("<color=red>FB Share Failure</color>");
                return RunIfSet(onFailure);
            }
            engine::Log::Info("<color=green>FB Share Success</color>");
            RunIfSet(onSuccess);
        });
}
