/*
 * Plays both sharing services through a system dialog. An accepted share puts the text and the
 * link on the clipboard, and the share sheet first writes its picture as a PNG. The failure
 * settings are read when the answer comes, not when the dialog opens.
 */
#include "platform/local/LocalSharing.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/local/LocalSettings.h"
#include "platform/local/SystemDialogs.h"

namespace platform {
namespace {

constexpr auto Target = "Clipboard";
constexpr float DrawnImageWidth = 1024;

// A sprite that holds pixels is used as it is. Any other is drawn from its SVG, 1024 wide in its
// own proportions: a size of 200 by 100 is scaled by 5.12 to 1024 by 512.
engine::Texture PixelsOf(const engine::Sprite& sprite) {
    if (const auto* pixels = std::get_if<engine::Sprite::Pixels>(&sprite.GetSource())) return pixels->texture;

    const auto svg = engine::ReadFile(engine::AssetPath("sprites/" + sprite.Name() + ".svg"));
    return engine::Texture::FromSvg(svg, sprite.Size() * (DrawnImageWidth / sprite.Size().x));
}

bool TryShare(const SharedContent& content) {
    try {
        // The picture goes first, so when it fails the clipboard keeps what it had. A file name
        // that gives no path throws in value() and ends in the catch below.
        if (content.image) PixelsOf(*content.image).SavePng(DataFile(content.imageFileName).value());
    } catch (const std::exception& error) {
        engine::Log::Warning("Cannot write the shared picture \"{}\": {}", content.imageFileName, error.what());
        return false;
    }
    Clipboard().SetText(content.text + " " + content.address);
    return true;
}

}  // namespace

void LocalShareSheet::Open(const SharedContent& content, Handler onResult) {
    lastContent = content;
    const auto onAnswer = [this, content, onResult = std::move(onResult)](bool isAccepted) {
        const bool isShared = isAccepted && TryShare(content);
        // The share has already been carried out here; only its outcome is withheld.
        if (settings.isSheetResultUnknown) return onResult(ShareResult::Undetermined, "");
        onResult(isShared ? ShareResult::Shared : ShareResult::NotShared, isAccepted ? Target : "");
    };
    dialogs.Ask({SystemDialog::Kind::Share, "SHARE", content.text, content.address, content.image, onAnswer});
}

bool LocalSocialFeed::IsInitialized() const {
    return hasStarted || settings.feedStartsInitialized;
}

void LocalSocialFeed::Initialize(std::function<void()> onDone) {
    queue.Post([this, onDone = std::move(onDone)] {
        // onDone is called after a failed start too, so the caller has to ask IsInitialized.
        hasStarted = !settings.feedStartFails;
        if (onDone) onDone();
    });
}

void LocalSocialFeed::Share(const FeedPost& post, std::function<void(const FeedResult&)> onResult) {
    // The refusal goes through the queue, not from within this call, and leaves lastPost as it
    // was.
    if (!IsInitialized()) return queue.Post([onResult] { onResult({.error = "Not initialized"}); });

    lastPost = post;
    const auto onAnswer = [this, post, onResult = std::move(onResult)](bool isAccepted) {
        if (!isAccepted) return onResult({.isCancelled = true});
        if (settings.feedShareFails) return onResult({.error = "The post was refused"});
        Clipboard().SetText(post.description + " " + post.link);
        onResult({});
    };
    dialogs.Ask({SystemDialog::Kind::Share, "POST TO FEED", post.description, post.link, nullptr, onAnswer});
}

}  // namespace platform
