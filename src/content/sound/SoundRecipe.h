// A sound written down as layers of tones and filtered noise, each with a soft attack and a natural decay.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct SoundLayer {
    /// Seconds: when it starts, and how long it takes to die away.
    float at = 0;
    float seconds = 0.1f;
    /// The pitch of a tone, or the middle of a noise's band. It slides to `toHertz` unless that is 0.
    float hertz = 440;
    float toHertz = 0;
    float gain = 1;
    float attack = 0.003f;
    /// Seconds at full strength before the decay.
    float hold = 0;
};

/// An overtone, as a multiple of the pitch. Higher ones die sooner.
struct Partial {
    float ratio = 1;
    float gain = 1;
};

class SoundRecipe {
public:
    SoundRecipe& Tone(const SoundLayer& layer, std::initializer_list<Partial> overtones = {});
    /// A higher `resonance` narrows the band: 0.7 hisses, 8 whistles.
    SoundRecipe& Noise(const SoundLayer& layer, float resonance = 0.7f);

    /// The mix is scaled so that its loudest sample is `peak`.
    engine::AudioClip ToClip(std::string name, float peak) const;

private:
    struct Voice {
        SoundLayer layer;
        /// 0 for a tone.
        float resonance = 0;
    };

    std::vector<Voice> voices;
};

}  // namespace content
