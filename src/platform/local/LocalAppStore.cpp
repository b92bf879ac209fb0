/*
 * Answers store requests with outcomes taken from the settings. Each method returns a pending
 * request at once, which the queue resolves later, or a dialog in the case of a review. A flexible
 * update runs from the update info through the download to CompleteUpdate, with isUpdateDownloaded
 * linking the last two.
 */
#include "platform/local/LocalAppStore.h"

#include "engine/Log.h"
#include "platform/local/LocalSettings.h"
#include "platform/local/SystemDialogs.h"

namespace platform {

template <class T>
Pending<T> LocalAppStore::Answer(T result) {
    Pending<T> request;
    // The callback keeps its own copy of the request, through which the caller's one is resolved.
    queue.Post([request, result] { request.Resolve(result); });
    return request;
}

Pending<ReviewInfo> LocalAppStore::RequestReview() {
    return Answer(ReviewInfo{{settings.reviewRequestFails ? "RequestFailed" : ""}});
}

Pending<StoreResult> LocalAppStore::LaunchReview(const ReviewInfo& info) {
    if (!info.Succeeded() || settings.reviewLaunchFails) return Answer(StoreResult{"LaunchFailed"});

    Pending<StoreResult> request;
    dialogs.Ask({.kind = SystemDialog::Kind::Review,
                 .title = "STORE REVIEW",
                 .text = fmt::format("Post your review of {} in the store?", ProductName),
                 .onAnswer = [request](bool /*isPosted*/) { request.Resolve({}); }});
    return request;
}

Pending<UpdateInfo> LocalAppStore::RequestUpdateInfo() {
    if (settings.updateCheckFails) return Answer(UpdateInfo{{"StoreUnavailable"}});
    return Answer(UpdateInfo{{}, settings.isUpdateAvailable, settings.isFlexibleUpdateAllowed});
}

Pending<StoreResult> LocalAppStore::StartFlexibleUpdate(const UpdateInfo& info) {
    if (!info.isUpdateAvailable || !info.isFlexibleUpdateAllowed) return Answer(StoreResult{"UpdateNotAllowed"});

    Pending<StoreResult> request;
    const auto finish = [this, request] {
        // Set only when the download time is up; until then CompleteUpdate answers
        // "NothingDownloaded".
        isUpdateDownloaded = !settings.downloadFails;
        request.Resolve({isUpdateDownloaded ? "" : "DownloadFailed"});
    };
    queue.Post(finish, settings.downloadSeconds);
    return request;
}

Pending<StoreResult> LocalAppStore::CompleteUpdate() {
    if (!isUpdateDownloaded) return Answer(StoreResult{"NothingDownloaded"});
    if (settings.installFails) return Answer(StoreResult{"InstallFailed"});

    queue.Post([] {
        engine::Log::Warning("The store closes the game to install its update");
        Device().Quit();
    });
    // Nothing resolves this request, since the game quits on the next delivery.
    return {};
}

}  // namespace platform
