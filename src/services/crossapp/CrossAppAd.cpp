/*
 * Brings one promoted app's two media onto the device and checks that each can be shown.
 * DownloadData runs DownloadMedium for the video and then for the icon; each pass takes the file
 * through the Medium's take pointer, and Fail decides whether a failure is final or is waited out.
 * The routines hand back no result, so success is read from what the take methods set, videoPath
 * and iconSprite. isReady is set last, once both are there.
 */
#include "services/crossapp/CrossAppAd.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/VideoPlayer.h"

const CrossAppAd::Medium CrossAppAd::Video{"Video already downloaded: ", "Video downloaded successfully to: ",
                                           "Video download failed: ", &CrossAppAd::TakeVideo};
const CrossAppAd::Medium CrossAppAd::Icon{
    "Icon already downloaded: ", "Icon downloaded successfully to: ", "Icon download failed: ", &CrossAppAd::TakeIcon};

engine::Routine CrossAppAd::DownloadData() {
    const auto videoFile = platform::DataFile(config.VideoFileName());
    const auto iconFile = platform::DataFile(config.IconFileName());
    if (!videoFile || !iconFile) {
        engine::Log::Warning("The package name {:?} gives no file names for its media", config.packageName);
        co_return;
    }

    co_await DownloadMedium(Video, config.videoURL, *videoFile);
    // Still empty only when the video was refused; the icon is then not fetched, as the ad needs
    // both.
    if (videoPath.empty()) co_return;
    co_await DownloadMedium(Icon, config.iconURL, *iconFile);
    if (!iconSprite) co_return;
    isReady = true;
}

// Address and path are held by value, because the routine is suspended across frames; the medium
// may be a reference, as both are static constants.
engine::Routine CrossAppAd::DownloadMedium(const Medium& medium, std::string address, std::filesystem::path path) {
    Backoff retry(RetryDelay);
    for (;;) {
        // Looked for on each pass, and before the refused addresses, so that a file already on the
        // device is used even if its address was refused.
        if (platform::FileExists(path)) {
            const auto error = (this->*medium.take)(path);
            if (error.empty()) {
                engine::Log::Info("{}{}", medium.alreadyDownloaded, path.string());
                co_return;
            }
            // Left by an earlier run, and deleted now: the address is asked at once.
            engine::Log::Failure("{}{}", medium.downloadFailed, error);
        }
        if (refusedAddresses.contains(address)) co_return;

        // The client writes a temporary file, and gives it the name only when the download is complete.
        const auto request = platform::Http().Download(address, path);
        while (!request.IsDone()) co_await engine::NextFrame();
        const auto error = request.Succeeded() ? (this->*medium.take)(path) : request.Error();
        if (error.empty()) {
            engine::Log::Info("{}{}", medium.downloadedTo, path.string());
            co_return;
        }

        // A whole answer that cannot be shown, or one that is too large, would be the same again.
        const bool isRefused = request.Succeeded() || request.IsTooLarge();
        const auto delay = Fail(medium, address, error, isRefused, retry);
        if (!delay) co_return;
        co_await engine::Seconds(*delay);
    }
}

std::optional<float> CrossAppAd::Fail(const Medium& medium, const std::string& address, const std::string& error,
                                      bool isRefused, Backoff& retry) {
    if (isRefused) {
        // The same address would give the same answer.
        refusedAddresses.insert(address);
        engine::Log::Failure("{}{}; not asked for again while the list of apps stays the same", medium.downloadFailed,
                             error);
        return std::nullopt;
    }
    // What fails on the way, such as a server that is down, may come right, though not soon.
    const bool isFirst = !retry.HasFailed();
    // Waits run 5, 10, 20 seconds and so on. HasFailed is read before this call, so that only the
    // medium's first failure is logged.
    const float delay = retry.NextDelay();
    if (isFirst) {
        engine::Log::Failure("{}{}; tried again in {} s of play, then less and less often", medium.downloadFailed,
                             error, delay);
    }
    return delay;
}

std::string CrossAppAd::TakeVideo(const std::filesystem::path& path) {
    auto error = platform::VideoPlayer::Check(path.string());
    if (error.empty()) {
        // Set only after the check has passed, since a path that is not empty counts as success.
        videoPath = path.string();
    } else {
        platform::RemoveFile(path);
    }
    return error;
}

std::string CrossAppAd::TakeIcon(const std::filesystem::path& path) {
    const auto bytes = platform::ReadBytes(path);
    // The size is read before decoding, so that a huge picture never takes the memory of its
    // pixels. One side over the limit is enough: 1024 × 1024 passes, 1025 × 10 does not. A file
    // that cannot be read ends as no picture.
    const auto size = bytes ? engine::Texture::SizeOf(*bytes) : std::nullopt;
    std::string error;
    if (!size) {
        error = "the file is not a PNG or JPEG picture";
    } else if (glm::any(glm::greaterThan(*size, Vector2Int(LargestIcon)))) {
        error = fmt::format("the picture is {} × {} pixels, more than the {} × {} that it is shown at", size->x,
                            size->y, LargestIcon, LargestIcon);
    } else if (iconSprite = engine::Sprite::Decode(*bytes, Vector2Int(LargestIcon)); !iconSprite) {
        error = "the picture cannot be decoded";
    }
    if (!error.empty()) platform::RemoveFile(path);
    return error;
}
