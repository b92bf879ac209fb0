/*
 * Writes each effect as tone and noise layers added to an empty recipe; no samples are computed
 * here. Sprinkle spreads many small sounds over a stretch of time, and Bubbles, Tinkles and
 * Crackles tell it what to place there, while Horn and Bell are tones with a fixed set of
 * overtones. A variant acts through Shift as a change of pitch, as the seed of a scatter, or as
 * both.
 */
#include "content/sound/Sounds.h"

#include <cmath>
#include <utility>

#include "engine/math/Random.h"

namespace content::sounds {
namespace {

using engine::RandomStream;

/// The pitch this many semitones above the C over middle C.
float Note(int semitones) {
    // Twelve semitones double the pitch: Note(12) is 1046.5 Hz and Note(-12) about 261.6 Hz.
    return 523.25f * std::exp2(static_cast<float>(semitones) / 12);
}

/// A factor on the pitches of a variant: each is a whole tone above the last.
float Shift(int variant) {
    // The base pitch cancels out, which leaves 1 for variant 0, about 1.122 for 1 and 1.26 for 2.
    return Note(2 * variant) / Note(0);
}

/// Where and how high a scatter of small sounds lies. They get quieter toward its end.
struct Scatter {
    int count;
    // Seconds between which the sounds start; the last one may ring on past `to`.
    float from, to;
    float lowHertz, highHertz;
    // The upper limit, from which Sprinkle takes a random part and the fading.
    float gain;
};

// Hands each sound's start, pitch and gain to `add`, which picks the kind of sound. The same seed
// repeats the same scatter.
template <class Add>
void Sprinkle(const Scatter& scatter, int seed, Add add) {
    RandomStream random(seed);
    for (int i = 0; i < scatter.count; ++i) {
        // Each sound gets its own slot of 1 / count and a random place in it, which avoids clumps
        // and long gaps. Of 11 sounds, the third has its slot from 2/11 to 3/11 of the span.
        const float share = (static_cast<float>(i) + random.Value()) / static_cast<float>(scatter.count);
        // Drawn in a statement of its own, since the order in which a call's arguments are
        // evaluated is not fixed. Swapping the draws would change the sounds.
        const float hertz = random.Range(scatter.lowHertz, scatter.highHertz);
        // At half the span a gain of 0.4 is first cut to 0.4 * 0.65 = 0.26, and the random factor
        // then leaves between 0.156 and 0.26.
        add(std::lerp(scatter.from, scatter.to, share), hertz,
            scatter.gain * random.Range(0.6f, 1.0f) * (1 - 0.7f * share));
    }
}

/// A bubble rises in pitch as it nears the surface.
void Bubbles(SoundRecipe& sound, const Scatter& scatter, float seconds, int seed) {
    Sprinkle(scatter, seed, [&](float at, float hertz, float gain) {
        sound.Tone({.at = at, .seconds = seconds, .hertz = hertz, .toHertz = hertz * 1.9f, .gain = gain});
    });
}

// The overtones are not whole multiples of the pitch, which makes the ring metallic rather than
// musical.
void Tinkles(SoundRecipe& sound, const Scatter& scatter, float seconds, int seed) {
    Sprinkle(scatter, seed, [&](float at, float hertz, float gain) {
        sound.Tone({.at = at, .seconds = seconds, .hertz = hertz, .gain = gain, .attack = 0.0015f},
                   {{1.51f, 0.5f}, {2.32f, 0.25f}});
    });
}

// Bursts of 0.03 seconds. The resonance of 2 narrows the band enough for the random pitches to be
// told apart.
void Crackles(SoundRecipe& sound, const Scatter& scatter, int seed) {
    Sprinkle(scatter, seed, [&](float at, float hertz, float gain) {
        sound.Noise({.at = at, .seconds = 0.03f, .hertz = hertz, .gain = gain, .attack = 0.001f}, 2);
    });
}

// Stays at full strength for a quarter of its length after the attack. The whole-number overtones
// blend into one rich note.
void Horn(SoundRecipe& sound, float at, float seconds, int note, float gain) {
    sound.Tone(
        {.at = at, .seconds = seconds, .hertz = Note(note), .gain = gain, .attack = 0.015f, .hold = seconds * 0.25f},
        {{2, 0.5f}, {3, 0.3f}, {4, 0.12f}});
}

void Bell(SoundRecipe& sound, float at, float seconds, float hertz, float gain) {
    sound.Tone({.at = at, .seconds = seconds, .hertz = hertz, .gain = gain}, {{2, 0.25f}, {3, 0.12f}});
}

}  // namespace

SoundRecipe Fanfare() {
    constexpr float Step = 0.11f;
    SoundRecipe sound;
    float at = 0;
    // `std::exchange` passes the old time on and then advances it: the notes start at 0, 0.11,
    // 0.22 and 0.33, and `at` ends at 0.44.
    for (const int note : {-5, 0, 4, 7}) Horn(sound, std::exchange(at, at + Step), 0.24f, note, 1);
    // All four start together at 0.495 and ring until 1.595. `at` does not move here, and the top
    // note is twice as loud as the others.
    for (const int note : {0, 4, 7, 12}) Horn(sound, at + Step / 2, 1.1f, note, note == 12 ? 0.7f : 0.35f);
    // Here `at` advances before it is used, so the bells start at 0.55, 0.66, 0.77 and 0.88, over
    // the ringing chord.
    for (const int note : {19, 24, 28, 31}) Bell(sound, at += Step, 0.5f, Note(note), 0.2f);
    return sound;
}

SoundRecipe Firework(int variant) {
    SoundRecipe sound;
    // The variant raises the start alone; each one falls to the same 70 Hz.
    sound.Tone({.seconds = 0.25f, .hertz = 190 * Shift(variant), .toHertz = 70});
    sound.Noise({.seconds = 0.3f, .hertz = 1400, .toHertz = 300, .gain = 0.7f});
    // Sixteen crackles that start between 0.1 and 0.7 seconds, at 2500 to 6000 Hz. The variant is
    // the seed, so it changes their places and pitches.
    Crackles(sound, {16, 0.1f, 0.7f, 2500, 6000, 0.4f}, variant);
    return sound;
}

SoundRecipe CoinShower() {
    SoundRecipe sound;
    Tinkles(sound, {11, 0, 0.5f, 2200, 3400, 1}, 0.25f, 1);
    return sound;
}

SoundRecipe CanClink(int variant) {
    const float hertz = 620 * Shift(variant);
    SoundRecipe sound;
    sound.Tone({.seconds = 0.2f, .hertz = hertz, .attack = 0.0015f}, {{1.59f, 0.7f}, {2.65f, 0.55f}, {4.15f, 0.3f}});
    // A second clink 0.07 seconds later, five semitones higher (2^(5/12) is about 1.335), while
    // the first still rings.
    sound.Tone({.at = 0.07f, .seconds = 0.22f, .hertz = hertz * 1.335f, .gain = 0.7f}, {{1.59f, 0.6f}, {2.65f, 0.4f}});
    // The hiss of the ring pull.
    sound.Noise({.at = 0.05f, .seconds = 0.3f, .hertz = 6500, .toHertz = 4500, .gain = 0.3f, .attack = 0.02f}, 1.5f);
    return sound;
}

SoundRecipe GlassClink(int variant) {
    const float hertz = 1568 * Shift(variant);
    SoundRecipe sound;
    sound.Tone({.seconds = 0.4f, .hertz = hertz, .attack = 0.0015f}, {{2.32f, 0.45f}, {4.25f, 0.15f}});
    sound.Tone({.at = 0.07f, .seconds = 0.5f, .hertz = hertz * 1.335f, .gain = 0.7f, .attack = 0.0015f},
               {{2.32f, 0.35f}});
    // A short knock two octaves below, 392 Hz for variant 0, gives the thin ring some body.
    sound.Tone({.seconds = 0.08f, .hertz = hertz / 4, .gain = 0.5f});
    return sound;
}

SoundRecipe Plop(int variant) {
    const float hertz = 330 * Shift(variant);
    // Rises two octaves in 0.16 seconds, from 330 to 1320 Hz for variant 0. The slide also runs
    // during the hold. Tone returns a reference to the temporary recipe, and the result is copied
    // from it before it is destroyed.
    return SoundRecipe().Tone(
        {.seconds = 0.16f, .hertz = hertz, .toHertz = hertz * 4, .attack = 0.006f, .hold = 0.025f}, {{2, 0.15f}});
}

SoundRecipe BalloonPop(int variant) {
    SoundRecipe sound;
    // Noise and tone both fall to a fixed end pitch, so the variants differ most at the very
    // start.
    sound.Noise({.seconds = 0.07f, .hertz = 2400 * Shift(variant), .toHertz = 900, .gain = 0.6f, .attack = 0.0015f});
    sound.Tone({.seconds = 0.13f, .hertz = 700 * Shift(variant), .toHertz = 200, .attack = 0.002f, .hold = 0.012f});
    return sound;
}

SoundRecipe FoamBurst(int variant) {
    SoundRecipe sound;
    sound.Tone({.seconds = 0.25f, .hertz = 110, .toHertz = 420, .attack = 0.01f});
    sound.Noise(
        {.seconds = 0.9f, .hertz = 450 * Shift(variant), .toHertz = 3500, .gain = 0.6f, .attack = 0.04f, .hold = 0.1f},
        1.4f);
    // The longest layer: it ends at 1.65 seconds and so sets the length of the clip, fading under
    // the last bubbles.
    sound.Noise({.at = 0.05f, .seconds = 1.6f, .hertz = 6000, .gain = 0.2f, .attack = 0.15f, .hold = 0.3f}, 1.2f);
    Bubbles(sound, {36, 0.1f, 1.4f, 1200, 3200, 0.25f}, 0.04f, variant);
    return sound;
}

SoundRecipe Pouring() {
    SoundRecipe sound;
    sound.Noise({.seconds = 1.4f, .hertz = 900, .toHertz = 2000, .gain = 0.18f, .attack = 0.1f, .hold = 0.7f}, 2.5f);
    // Few, long and low bubbles under many short, high ones. Different seeds keep the two scatters
    // from following the same random draws.
    Bubbles(sound, {9, 0, 1.05f, 240, 400, 1}, 0.14f, 2);
    Bubbles(sound, {30, 0.05f, 1.2f, 600, 1500, 0.4f}, 0.06f, 3);
    return sound;
}

SoundRecipe Explosion(int variant) {
    SoundRecipe sound;
    sound.Tone({.seconds = 0.55f, .hertz = 150 * Shift(variant), .toHertz = 42, .attack = 0.004f, .hold = 0.04f},
               {{2, 0.4f}});
    // The noise outlasts the falling tone, 0.8 seconds against 0.55, and its band sinks with it
    // into a rumble.
    sound.Noise({.seconds = 0.8f, .hertz = 1300, .toHertz = 110, .gain = 0.9f, .attack = 0.004f, .hold = 0.04f});
    Crackles(sound, {7, 0.08f, 0.45f, 1200, 3000, 0.25f}, variant);
    return sound;
}

SoundRecipe SoftThud() {
    SoundRecipe sound;
    sound.Tone({.seconds = 0.16f, .hertz = 260, .toHertz = 170, .attack = 0.006f}, {{2.4f, 0.3f}});
    // Starts at 0.08 while the first tone, which falls, is still fading. This one rises, which
    // makes the end sound friendly.
    sound.Tone({.at = 0.08f, .seconds = 0.24f, .hertz = 330, .toHertz = 460, .gain = 0.8f, .attack = 0.008f},
               {{2, 0.2f}});
    sound.Noise({.seconds = 0.07f, .hertz = 800, .gain = 0.25f, .attack = 0.004f});
    return sound;
}

SoundRecipe CoinChime(int variant) {
    SoundRecipe sound;
    Bell(sound, 0, 0.12f, Note(16) * Shift(variant), 0.8f);
    // Eight semitones above the first bell, which still sounds when this one starts: 1318.5 and
    // then 2093 Hz for variant 0.
    Bell(sound, 0.05f, 0.35f, Note(24) * Shift(variant), 1);
    return sound;
}

SoundRecipe Shatter(int variant) {
    SoundRecipe sound;
    sound.Noise({.seconds = 0.14f, .hertz = 4500, .toHertz = 3000, .gain = 0.8f, .attack = 0.0015f});
    // The bright pieces start at once, while the noise below and the bubbles come in a moment
    // later, so the break is heard before the splash.
    Tinkles(sound, {14, 0, 0.4f, 2400, 6000, 0.6f}, 0.16f, variant);
    sound.Noise({.at = 0.03f, .seconds = 0.55f, .hertz = 1600, .toHertz = 600, .gain = 0.6f, .attack = 0.03f});
    Bubbles(sound, {7, 0.1f, 0.5f, 450, 1100, 0.4f}, 0.07f, variant);
    return sound;
}

}  // namespace content::sounds
