/*
 * Feeds blocks of samples to one OpenAL source, each in a buffer of its own. The source is made at
 * the first Queue that finds a device, and again when that device has been replaced. Buffers that
 * have played are freed at the next Queue or when the output goes.
 */
#include "engine/audio/AudioStream.h"

#include <stdexcept>

#include <AL/al.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

/// A source with its queue of buffers. They go with the device, should that close first.
struct AudioStream::Output {
    explicit Output(const std::shared_ptr<AudioDevice>& device) : device(device) { alGenSources(1, &source); }

    ~Output() {
        // The names died with the device's context; in a newer context they could belong to
        // something else.
        if (device.expired()) return;
        // Stopping marks all queued buffers as played, so the next call frees the whole queue.
        alSourceStop(source);
        DropPlayedBuffers();
        alDeleteSources(1, &source);
    }

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void DropPlayedBuffers() const {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    std::weak_ptr<AudioDevice> device;
    ALuint source = 0;
};

AudioStream::AudioStream(int sampleRate, int channels) : sampleRate(sampleRate), channels(channels) {
    if (sampleRate <= 0 || channels < 1 || channels > 2) throw std::invalid_argument("Unsupported sound format");
}

AudioStream::~AudioStream() = default;

void AudioStream::Queue(std::span<const std::int16_t> samples) {
    // An incomplete pair at the end is cut off: 7 stereo samples become 6.
    samples = samples.first(samples.size() - samples.size() % channels);
    if (samples.empty() || !Audio::Exists() || !Audio::Current().device) return;
    if (!output || output->device.expired()) output = std::make_unique<Output>(Audio::Current().device);

    // This comes before any restart, because a stopped source plays its queue from the beginning
    // and would repeat them.
    output->DropPlayedBuffers();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    alSourceQueueBuffers(output->source, 1, &buffer);
    // A source that has run out of buffers stops by itself, so late samples must start it again.
    if (output->Query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(output->source);
}

void AudioStream::Clear() {
    output.reset();
}

}  // namespace engine
