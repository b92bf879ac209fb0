// The stand-in for the store: a review dialog, and an update that exists only when the settings say so.
#pragma once

#include "platform/AppStore.h"

namespace platform {

class CallbackQueue;
class SystemDialogs;
struct AppStoreSettings;

class LocalAppStore : public AppStoreService {
public:
    LocalAppStore(const AppStoreSettings& settings, CallbackQueue& queue, SystemDialogs& dialogs)
        : settings(settings), queue(queue), dialogs(dialogs) {}

    Pending<ReviewInfo> RequestReview() override;
    Pending<StoreResult> LaunchReview(const ReviewInfo& info) override;

    Pending<UpdateInfo> RequestUpdateInfo() override;
    Pending<StoreResult> StartFlexibleUpdate(const UpdateInfo& info) override;
    Pending<StoreResult> CompleteUpdate() override;

private:
    template <class T>
    Pending<T> Answer(T result);

    const AppStoreSettings& settings;
    CallbackQueue& queue;
    SystemDialogs& dialogs;
    bool isUpdateDownloaded = false;
};

}  // namespace platform
