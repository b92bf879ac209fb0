// The stand-ins for sharing: a dialog whose Share button copies the text and writes the picture to the data folder.
#pragma once

#include <optional>

#include "platform/Sharing.h"

namespace platform {

class CallbackQueue;
class SystemDialogs;
struct SharingSettings;

// An open dialog's answer still uses this object and its settings, so both must outlive the
// dialog.
class LocalShareSheet : public ShareSheetService {
public:
    LocalShareSheet(const SharingSettings& settings, SystemDialogs& dialogs) : settings(settings), dialogs(dialogs) {}

    void Open(const SharedContent& content, Handler onResult) override;

    // Set as soon as the sheet opens, so it also holds content that the player then declines.
    std::optional<SharedContent> lastContent;

private:
    const SharingSettings& settings;
    SystemDialogs& dialogs;
};

class LocalSocialFeed : public SocialFeedService {
public:
    LocalSocialFeed(const SharingSettings& settings, CallbackQueue& queue, SystemDialogs& dialogs)
        : settings(settings), queue(queue), dialogs(dialogs) {}

    bool IsInitialized() const override;
    void Initialize(std::function<void()> onDone) override;
    void ActivateApp() override { isAppActivated = true; }
    void Share(const FeedPost& post, std::function<void(const FeedResult&)> onResult) override;

    bool isAppActivated = false;
    // The last post that reached the dialog; one refused before initialization is not recorded.
    std::optional<FeedPost> lastPost;

private:
    const SharingSettings& settings;
    CallbackQueue& queue;
    SystemDialogs& dialogs;
    // Changes when the queue delivers the answer to Initialize, not during the call. A later start
    // that fails sets it back to false.
    bool hasStarted = false;
};

}  // namespace platform
