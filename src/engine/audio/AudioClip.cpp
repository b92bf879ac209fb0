/*
 * Keeps a clip's description in data shared by its copies, and runs the generator when Samples is
 * first called, so that one copy's call fills the buffer for them all.
 */
#include "engine/audio/AudioClip.h"

#include <utility>
#include <vector>

namespace engine {

struct AudioClip::Data {
    std::string name;
    float seconds;
    /// Empty once it has run.
    Generator generator;
    std::vector<float> samples;
};

AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : data(std::make_shared<Data>(Data{std::move(name), std::max(0.0f, seconds), std::move(generator)})) {}

std::string AudioClip::Name() const {
    return data ? data->name : std::string();
}

float AudioClip::Length() const {
    return data ? data->seconds : 0;
}

std::span<const float> AudioClip::Samples() const {
    if (!data) return {};
    // The generator is taken out before it runs, so later calls skip this and return the stored
    // samples.
    if (const auto generator = std::exchange(data->generator, nullptr)) {
        data->samples.resize(static_cast<std::size_t>(data->seconds * SampleRate));
        generator(data->samples);
    }
    return data->samples;
}

}  // namespace engine
