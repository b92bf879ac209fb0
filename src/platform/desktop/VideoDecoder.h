// Decodes a video file with FFmpeg, a little ahead of where it is being played.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace platform {

class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VideoDecoder {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// The libraries are opened by the first call, or the first video.
    static bool HasLibraries();

    /// Has the first picture ready. Throws VideoError when the file gives none; later damage only ends the video.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();

    void AdvanceTo(double seconds);
    /// The latest picture that is due, unless it has been taken before.
    std::optional<engine::Texture> TakePicture();
    /// What has been decoded since the last call, the channels in turn.
    std::vector<std::int16_t> TakeSound();

    bool HasSound() const;
    bool HasEnded() const;

private:
    class Streams;

    std::unique_ptr<Streams> streams;
    double position = 0;
};

}  // namespace platform
