// One sound effect: a set of clips, played with a choice of clip, pitch, volume and start time.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "foundation/Vocabulary.h"

/// Nothing plays while the sound manager's switch is off, or without clips.
class SoundEffect : public Component {
public:
    /// As a volume for StopAndPlay: the one that the source started with.
    static constexpr float InitialVolume = -1;

    /// When left empty: the one on this object, or else the sound manager's shared one.
    Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClip> sounds;
    /// How far below and above the source's initial pitch a random one may go.
    Vector2 pitchOffset{0.1f, 0.1f};

    int Count() const { return static_cast<int>(sounds.size()); }

    /// One-shots, which may overlap.
    void Play(float volume, bool randomizePitch);
    void PlayRandom(float volume, bool randomizePitch);
    /// These restart the source.
    void StopAndPlay(float volume, bool randomizePitch, bool randomizeTime = false);
    void StopAndPlayRandom(float volume, bool randomizePitch, bool randomizeTime = false);
    void Stop() { Source().Stop(); }

    void RandomizePitch();
    void ResetPitch() { Source().SetPitch(1); }
    void ResetVolume();
    void RandomizePlayback();
    void ResetPlayback() { Source().SetPlaybackTime(0); }

    /// Round-robin.
    engine::AudioClip GetNextSound();
    engine::AudioClip GetRandomSound();

private:
    void OnStart() override { Source(); }

    /// Finds the source on first use, since an event may come before the start step.
    engine::AudioSource& Source();
    bool CanPlay() const;
    void ChoosePitch(bool isRandom);
    void PlayOneShot(const engine::AudioClip& clip, float volume, bool randomizePitch);
    void Restart(const engine::AudioClip& clip, float volume, bool randomizePitch, bool randomizeTime);

    int currentSoundIndex = 0;
    float initialVolume = 1;
    float initialPitch = 1;
    bool hasSource = false;
    /// Its own, so that a game goes the same way with the sound on and off.
    engine::RandomStream random;
};
