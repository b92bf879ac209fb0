// Binds the game's events to sound effects, and carries the sound switch of the settings.
#pragma once

#include "foundation/Vocabulary.h"

namespace engine {
class AudioSource;
}

class Item;
class SoundEffect;

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    /// For the effects that have no source of their own.
    Ref<engine::AudioSource> sfxAudioSource;
    Ref<SoundEffect> levelComplete;
    Ref<SoundEffect> fireworks;
    Ref<SoundEffect> coins;
    Ref<SoundEffect> brimoCans;
    Ref<SoundEffect> brimoBottles;
    Ref<SoundEffect> pop;
    Ref<SoundEffect> balloonPop;
    Ref<SoundEffect> burst;
    Ref<SoundEffect> liquid;
    Ref<SoundEffect> explosion;
    Ref<SoundEffect> soft;
    Ref<SoundEffect> coin;
    Ref<SoundEffect> splashBreak;

    engine::AudioSource& SfxAudioSource() const { return *sfxAudioSource; }
    bool IsSoundEnabled() const { return isSoundEnabled; }

    /// These show the switch in the settings window and save it.
    void EnableSound();
    void DisableSound();
    void ToggleSounds();

    /// These only mute the effects for a while: nothing is shown or saved.
    void EnableSoundSilently() { isSoundEnabled = true; }
    void DisableSoundSilently() { isSoundEnabled = false; }

    void InitializeSounds();
    void SubscribeEvents();
    void UnsubscribeEvents();

private:
    void OnWake() override;
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }

    bool isSoundEnabled = true;
};
