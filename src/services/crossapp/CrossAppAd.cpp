#include "services/crossapp/CrossAppAd.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"
#include "platform/Http.h"

engine::Routine CrossAppAd::DownloadData() {
    const auto videoFile = platform::DataFile(config.VideoFileName());
    const auto iconFile = platform::DataFile(config.IconFileName());
    if (!videoFile || !iconFile) {
        engine::Log::Warning("The package name {:?} gives no file names for its media", config.packageName);
        co_return;
    }

    co_await DownloadVideo(*videoFile);
    co_await DownloadIcon(*iconFile);
    isReady = true;
}

engine::Routine CrossAppAd::DownloadVideo(std::filesystem::path path) {
    for (;;) {
        if (platform::FileExists(path)) {
            videoPath = path.string();
            engine::Log::Info("Video already downloaded: {0}", videoPath);
            co_return;
        }

        // The client writes a temporary file, and gives it the name only when the download is complete.
        const auto request = platform::Http().Download(config.videoURL, path);
        while (!request.IsDone()) co_await engine::NextFrame();
        if (request.Succeeded()) {
            videoPath = path.string();
            engine::Log::Info("Video downloaded successfully to: {0}", videoPath);
            co_return;
        }

        engine::Log::Failure("Video download failed: {0}", request.Error());
        co_await engine::Seconds(RetryDelay);
    }
}

engine::Routine CrossAppAd::DownloadIcon(std::filesystem::path path) {
    for (;;) {
        std::string error;
        if (platform::FileExists(path)) {
            error = TakeIcon(path);
            if (error.empty()) {
                engine::Log::Info("Icon already downloaded: {0}", path.string());
                co_return;
            }
        } else {
            const auto request = platform::Http().Download(config.iconURL, path);
            while (!request.IsDone()) co_await engine::NextFrame();
            error = request.Succeeded() ? TakeIcon(path) : request.Error();
            if (error.empty()) {
                engine::Log::Info("Icon downloaded successfully to: {0}", path.string());
                co_return;
            }
        }

        engine::Log::Failure("Icon download failed: {0}", error);
        co_await engine::Seconds(RetryDelay);
    }
}

std::string CrossAppAd::TakeIcon(const std::filesystem::path& path) {
    const auto bytes = platform::ReadBytes(path);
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
