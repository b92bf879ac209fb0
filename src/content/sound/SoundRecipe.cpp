/*
 * Collects voices first and computes samples later: Tone and Noise append to the list, and the
 * function that ToClip hands to the clip mixes them. That function adds each voice into one shared
 * buffer, in list order, and then scales the sum to the wanted peak. Mix owns the envelope and the
 * pitch slide, while MixTone and MixNoise pass it a wave that keeps its own state, so samples must
 * be asked for one by one and in order.
 */
#include "content/sound/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace content {
namespace {

using engine::Pi;

constexpr float SampleRate = engine::AudioClip::SampleRate;
/// A decay falls to this level, from which it is shifted down to end on silence.
constexpr float DecayFloor = 0.01f;
/// Leaves room below half the sample rate for a raised pitch.
constexpr float HighestHertz = 15000;

/// Adds `wave(radians per sample)` under the layer's envelope and slide.
template <class Wave>
void Mix(std::span<float> samples, const SoundLayer& layer, Wave wave) {
    // Both limits keep the writes inside the buffer; a layer that starts past its end gets a count
    // of 0.
    const auto first = std::min(samples.size(), static_cast<std::size_t>(layer.at * SampleRate));
    const auto count = std::min(samples.size() - first, static_cast<std::size_t>(layer.seconds * SampleRate));
    const float attackEnd = layer.attack * SampleRate;
    const float decayStart = (layer.attack + layer.hold) * SampleRate;
    // The factor per sample that takes the level from 1 to DecayFloor by the layer's end: over
    // 1000 samples it is 0.01^(1/1000), about 0.9954. The lower limit of 1 covers an attack and
    // hold that fill the whole layer.
    const double decay = std::pow(double(DecayFloor), 1.0 / std::max(1.0f, static_cast<float>(count) - decayStart));
    // An equal ratio per sample, so the pitch moves evenly in octaves: from 110 to 440 Hz it
    // passes 220 halfway.
    const double slide =
        layer.toHertz > 0 ? std::pow(layer.toHertz / layer.hertz, 1.0 / (layer.seconds * SampleRate)) : 1;

    double level = 1;
    double step = 2 * Pi * layer.hertz / SampleRate;
    for (std::size_t i = 0; i < count; ++i, step *= slide) {
        const auto time = static_cast<float>(i);
        if (time > decayStart) level *= decay;
        // A half cosine from 0 to 1 avoids a click at the start. With no attack the condition is
        // false from the first sample, so nothing is divided by 0.
        const float rise = time < attackEnd ? 0.5f - 0.5f * std::cos(Pi * time / attackEnd) : 1;
        // Taking the floor off makes the full level 0.99 and the last one about 0, so the layer
        // does not stop with a click.
        samples[first + i] += wave(float(step)) * layer.gain * rise * (float(level) - DecayFloor);
    }
}

void MixTone(std::span<float> samples, const SoundLayer& layer) {
    Mix(samples, layer, [phase = 0.0f](float step) mutable {
        // Takes off a full turn once the phase has passed Pi. The sine stays the same, and the
        // float keeps its precision through a long tone.
        phase += phase > Pi ? step - 2 * Pi : step;
        return std::sin(phase);
    });
}

/// White noise through a state-variable band-pass filter, which stays stable while its band slides.
void MixNoise(std::span<float> samples, const SoundLayer& layer, float resonance, engine::RandomStream& random) {
    // The filter's memory, captured by reference and carried from sample to sample.
    float band = 0;
    float low = 0;
    Mix(samples, layer, [&](float step) {
        const float g = std::tan(step / 2);
        const float out = (band + g * (random.Range(-1.0f, 1.0f) - low)) / (1 + g * (g + 1 / resonance));
        band = 2 * out - band;
        low += 2 * g * out;
        // A narrow or low band passes less of the noise; this makes a gain mean about the same as a tone's.
        return out / std::sqrt(g * resonance);
    });
}

void ScaleToPeak(std::span<float> samples, float peak) {
    // Starting just above 0 keeps a silent buffer from dividing by 0.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

SoundRecipe& SoundRecipe::Tone(const SoundLayer& layer, std::initializer_list<Partial> overtones) {
    voices.push_back({layer});
    for (const auto [ratio, gain] : overtones) {
        SoundLayer overtone = layer;
        overtone.hertz *= ratio;
        // A `toHertz` of 0 stays 0, so the overtones of a steady tone are steady too.
        overtone.toHertz *= ratio;
        overtone.gain *= gain;
        const float decayStart = layer.attack + layer.hold;
        // Shortens the decay alone: at ratio 4, a layer of 0.403 seconds with 0.003 of attack
        // keeps the attack and halves the rest, which gives 0.203.
        overtone.seconds = decayStart + (layer.seconds - decayStart) / std::sqrt(ratio);
        // Checks both ends of a slide. An overtone too high for the sample rate would fold back as
        // a false lower pitch.
        if (std::max(overtone.hertz, overtone.toHertz) < HighestHertz) voices.push_back({overtone});
    }
    return *this;
}

// `resonance` must be above 0, because ToClip takes a voice with 0 for a tone.
SoundRecipe& SoundRecipe::Noise(const SoundLayer& layer, float resonance) {
    voices.push_back({layer, resonance});
    return *this;
}

engine::AudioClip SoundRecipe::ToClip(std::string name, float peak) const {
    float seconds = 0;
    for (const auto& voice : voices) seconds = std::max(seconds, voice.layer.at + voice.layer.seconds);

    // Taken before the name is moved away. Seeding by name gives a clip the same noise each time
    // it is filled.
    const auto seed = std::hash<std::string>()(name);
    // Holds a copy of the voices, so the function does not depend on how long the recipe lives.
    return {std::move(name), seconds, [voices = voices, peak, seed](std::span<float> samples) {
                // One stream serves all the noise voices in turn, so adding or moving one changes
                // the noise of those after it.
                engine::RandomStream random(seed);
                for (const auto& [layer, resonance] : voices) {
                    if (resonance > 0) {
                        MixNoise(samples, layer, resonance, random);
                    } else {
                        MixTone(samples, layer);
                    }
                }
                ScaleToPeak(samples, peak);
            }};
}

}  // namespace content
