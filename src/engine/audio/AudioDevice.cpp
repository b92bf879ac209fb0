/*
 * Plays clips on a pool of OpenAL sources and keeps one buffer for each clip it has played. Play
 * takes a voice from the pool, gives it a fresh id and starts it; Adjust and Stop look the voice
 * up by that id. Once a voice is reused or stopped, its old id matches nothing and late calls have
 * no effect. The sources and buffers belong to the context that Open makes current, so they must
 * go before it does.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t MaxVoices = 48;

/// The drivers that OpenAL tries in turn each complain on stderr when the machine has no sound, and have no switch.
class MutedStderr {
public:
    // Works on the file descriptor, so it also silences libraries that write to it directly. If a
    // step fails, stderr stays as it was.
    MutedStderr() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        saved = dup(STDERR_FILENO);
        if (saved >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }

    ~MutedStderr() {
        if (saved < 0) return;
        // Text that is still buffered has to go to the sink before the real stderr is put back.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = -1;
};

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(Kind kind, int bufferSize) {
    const MutedStderr muted;
    auto output = std::make_shared<AudioDevice>(kind);
    output->device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    // Leaving early destroys the half-built output, and its destructor closes whatever had been
    // opened.
    if (!output->device) return nullptr;

    output->context = alcCreateContext(output->device, output->Attributes(bufferSize).data());
    return output->context && alcMakeContextCurrent(output->context) ? output : nullptr;
}

AudioDevice::~AudioDevice() {
    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and a context
    // should not be current when it is destroyed.
    for (const auto& voice : voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

// The refresh rate is what sets the buffer size: 1024 samples at 44100 Hz give 44100 / 1024 = 43
// updates a second.
std::vector<int> AudioDevice::Attributes(int bufferSize) const {
    // Speakers get a limiter as a last guard. The loopback output has none, so that it shows what would clip.
    std::vector<int> attributes{ALC_FREQUENCY,
                                AudioClip::SampleRate,
                                ALC_REFRESH,
                                AudioClip::SampleRate / bufferSize,
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                ALC_OUTPUT_LIMITER_SOFT,
                                kind == Kind::Speakers};
    if (kind == Kind::Loopback) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads name and value pairs up to a closing zero.
    attributes.push_back(0);
    return attributes;
}

void AudioDevice::Reset(int bufferSize) {
    const MutedStderr muted;
    alcResetDeviceSOFT(device, Attributes(bufferSize).data());
}

void AudioDevice::Render(std::span<float> stereoSamples) {
    if (kind != Kind::Loopback || stereoSamples.empty()) return;
    // OpenAL counts a left and right pair as one sample, so 960 floats are 480.
    alcRenderSamplesSOFT(device, stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

AudioDevice::VoiceId AudioDevice::Play(const AudioClip& clip, float gain, float pitch, float offsetSeconds) {
    Voice& voice = FreeVoice();
    // Ids start at 1 and only grow, so none equals NoVoice and a smaller one means an earlier
    // start.
    voice.id = ++lastVoice;
    // A source that is playing refuses a new buffer, and a voice silenced by Stop may still be
    // running.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Adjust(voice.id, gain, pitch);
    alSourcef(voice.source, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(voice.source);
    return voice.id;
}

void AudioDevice::Adjust(VoiceId id, float gain, float pitch) {
    if (const Voice* voice = Find(id)) {
        alSourcef(voice->source, AL_GAIN, gain);
        alSourcef(voice->source, AL_PITCH, pitch);
    }
}

void AudioDevice::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    // The mixer smooths a change of gain, where a real stop would click. The voice runs on unheard until it is needed.
    alSourcef(voice->source, AL_GAIN, 0);
    // Without an id the voice can no longer be adjusted, and as the lowest id it is the first to
    // be taken when the pool is full.
    voice->id = NoVoice;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    for (const auto& [known, buffer] : buffers) {
        if (known == clip) return buffer;
    }

    const auto samples = clip.Samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 AudioClip::SampleRate);
    // The stored copy of the clip keeps its data alive, so the comparison above stays valid for as
    // long as the device exists.
    return buffers.emplace_back(clip, buffer).second;
}

AudioDevice::Voice& AudioDevice::FreeVoice() {
    const auto idle = std::ranges::find_if_not(voices, IsSounding, &Voice::source);
    if (idle != voices.end()) return *idle;
    if (voices.size() == MaxVoices) return *std::ranges::min_element(voices, {}, &Voice::id);

    Voice& voice = voices.emplace_back();
    alGenSources(1, &voice.source);
    return voice;
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    // Stopped voices carry NoVoice too, so a search for it would find one of them.
    return id != NoVoice && found != voices.end() ? &*found : nullptr;
}

}  // namespace engine
