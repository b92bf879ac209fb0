// Plays samples as they are handed in, for the sound of a video. Without an output they are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

/// It may outlive the engine, and is silent from then on. Main thread only.
class AudioStream {
public:
    /// One or two channels.
    AudioStream(int sampleRate, int channels);
    ~AudioStream();

    /// Appends samples, the channels in turn. They play at once, or straight after those queued before.
    void Queue(std::span<const std::int16_t> samples);
    /// Falls silent, and forgets what was queued.
    void Clear();

private:
    struct Output;

    int sampleRate;
    int channels;
    std::unique_ptr<Output> output;
};

}  // namespace engine
