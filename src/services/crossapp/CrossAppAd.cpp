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

        engine::Log::Error("Video download failed: {0}", request.Error());
        co_await engine::Seconds(RetryDelay);
    }
}

engine::Routine CrossAppAd::DownloadIcon(std::filesystem::path path) {
    for (;;) {
        std::string error = "the file is not a PNG or JPEG picture";
        if (platform::FileExists(path)) {
            if (TakeIcon(path)) {
                engine::Log::Info("Icon already downloaded: {0}", path.string());
                co_return;
            }
        } else {
            const auto request = platform::Http().Download(config.iconURL, path);
            while (!request.IsDone()) co_await engine::NextFrame();
            if (request.Succeeded() && TakeIcon(path)) {
                engine::Log::Info("Icon downloaded successfully to: {0}", path.string());
                co_return;
            }
            if (!request.Succeeded()) error = request.Error();
        }

        engine::Log::Error("Icon download failed: {0}", error);
        co_await engine::Seconds(RetryDelay);
    }
}

bool CrossAppAd::TakeIcon(const std::filesystem::path& path) {
    const auto bytes = platform::ReadBytes(path);
    iconSprite = bytes ? engine::Sprite::Decode(*bytes) : nullptr;
    if (!iconSprite) platform::RemoveFile(path);
    return iconSprite != nullptr;
}
