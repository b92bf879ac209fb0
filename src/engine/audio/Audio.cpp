/*
 * Holds the one output device and replaces it on request; while there is none, Render returns
 * silence and Reset just remembers the size for the next opening.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// The lower limit also keeps the size above zero, since the device divides the sample rate by it.
constexpr int SmallestBuffer = 64;
constexpr int LargestBuffer = 8192;

bool Reopen(std::shared_ptr<AudioDevice>& device, AudioDevice::Kind kind, int bufferSize) {
    // The old one must close first: OpenAL has one current context.
    device.reset();
    device = AudioDevice::Open(kind, bufferSize);
    return device != nullptr;
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    return Reopen(Current().device, AudioDevice::Kind::Speakers, BufferSize());
}

bool Audio::OpenLoopback() {
    return Reopen(Current().device, AudioDevice::Kind::Loopback, BufferSize());
}

std::vector<float> Audio::Render(int samplesPerChannel) {
    // Two floats for each sample: 480 per channel make 960. A negative count gives an empty
    // result.
    std::vector<float> samples(2 * static_cast<std::size_t>(std::max(0, samplesPerChannel)));
    if (Current().device) Current().device->Render(samples);
    return samples;
}

void Audio::Reset(int bufferSize) {
    Audio& audio = Current();
    audio.bufferSize = std::clamp(bufferSize, SmallestBuffer, LargestBuffer);
    if (audio.device) audio.device->Reset(audio.bufferSize);
}

}  // namespace engine
