// The two ways to share the game: the device's share sheet, and a post in the social network's feed.
// Callbacks come in a later frame, so they should hold Refs rather than pointers.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Handles.h"

namespace platform {

struct SharedContent {
    /// Optional. A named sprite, or one made from a texture.
    engine::SpritePtr image;
    std::string imageFileName;
    std::string subject;
    std::string text;
    std::string address;
};

enum class ShareResult { Undetermined, Shared, NotShared };

class ShareSheetService {
public:
    /// `target` names what the player chose to share with, and may be empty.
    using Handler = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~ShareSheetService() = default;

    virtual void Open(const SharedContent& content, Handler onResult) = 0;
};

struct FeedPost {
    std::string link;
    std::string name;
    std::string caption;
    std::string description;
    std::string pictureAddress;
    std::string mediaAddress;
};

struct FeedResult {
    /// Empty unless it failed.
    std::string error;
    bool isCancelled = false;
};

class SocialFeedService {
public:
    virtual ~SocialFeedService() = default;

    virtual bool IsInitialized() const = 0;
    /// `onDone` runs whether or not it worked.
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void ActivateApp() = 0;
    virtual void Share(const FeedPost& post, std::function<void(const FeedResult&)> onResult) = 0;
};

ShareSheetService& ShareSheet();
SocialFeedService& SocialFeed();

}  // namespace platform
