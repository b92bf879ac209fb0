// The store that the game was installed from: its in-app review and update flows.
#pragma once

#include <string>

#include "platform/Pending.h"

namespace platform {

struct StoreResult {
    /// The name of the store's error code; empty for a success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// What LaunchReview needs.
struct ReviewInfo : StoreResult {};

struct UpdateInfo : StoreResult {
    bool isUpdateAvailable = false;
    bool isFlexibleUpdateAllowed = false;
};

class AppStoreService {
public:
    virtual ~AppStoreService() = default;

    [[nodiscard]] virtual Pending<ReviewInfo> RequestReview() = 0;
    /// Succeeds whether or not the player leaves a review.
    [[nodiscard]] virtual Pending<StoreResult> LaunchReview(const ReviewInfo& info) = 0;

    [[nodiscard]] virtual Pending<UpdateInfo> RequestUpdateInfo() = 0;
    /// Downloads in the background; done when the download has succeeded, failed or been cancelled.
    [[nodiscard]] virtual Pending<StoreResult> StartFlexibleUpdate(const UpdateInfo& info) = 0;
    /// Installing ends the application, so this is done only when it has failed.
    [[nodiscard]] virtual Pending<StoreResult> CompleteUpdate() = 0;
};

AppStoreService& AppStore();

}  // namespace platform
