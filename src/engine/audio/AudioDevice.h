// An open OpenAL output, with the clips it has been given and a pool of voices. Only the audio classes' own
// source files include this.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };

    /// Names one playing of a clip. Once that has ended, using it does nothing.
    using VoiceId = std::uint64_t;
    static constexpr VoiceId NoVoice = 0;

    /// Null when there is no such output.
    static std::shared_ptr<AudioDevice> Open(Kind kind, int bufferSize);

    explicit AudioDevice(Kind kind) : kind(kind) {}
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    void Reset(int bufferSize);
    /// Silence unless this is a loopback output.
    void Render(std::span<float> stereoSamples);

    /// When all voices are busy, the oldest gives way.
    VoiceId Play(const AudioClip& clip, float gain, float pitch, float offsetSeconds);
    void Adjust(VoiceId id, float gain, float pitch);
    void Stop(VoiceId id);

private:
    struct Voice {
        unsigned source = 0;
        VoiceId id = NoVoice;
    };

    std::vector<int> Attributes(int bufferSize) const;
    unsigned BufferOf(const AudioClip& clip);
    Voice& FreeVoice();
    Voice* Find(VoiceId id);

    Kind kind;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<std::pair<AudioClip, unsigned>> buffers;
    std::vector<Voice> voices;
    VoiceId lastVoice = NoVoice;
};

}  // namespace engine
