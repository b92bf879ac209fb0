// A mono sound. It is only a description until it is first heard, so a silent run never makes its samples.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// Cheap to copy; copies are the same clip.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    /// Fills a buffer of silence, as long as the clip, with samples from -1 to 1.
    using Generator = std::function<void(std::span<float> samples)>;

    AudioClip() = default;
    AudioClip(std::string name, float seconds, Generator generator);

    /// False for "no clip", which has no name, no length and no samples.
    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string Name() const;
    /// Seconds.
    float Length() const;
    std::span<const float> Samples() const;

private:
    struct Data;
    std::shared_ptr<Data> data;
};

}  // namespace engine
