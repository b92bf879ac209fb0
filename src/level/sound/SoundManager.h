// Binds the game's events to sound effects, and carries the sound switch of the settings.
#pragma once

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace engine {
class AudioSource;
}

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

    void SetSound(bool isOn);
    /// Calls `bind(event, handler)` for every event that has a sound.
    template <class Bind>
    void ForEachEvent(Bind bind);

    void PlayFanfare();
    void PlayFireworks();
    void PlayReward();
    void PlayClink(Item& item);
    void PlayPurchase();
    void PlayBalloonPop();
    void PlayCoin();
    void PlayPouring();
    void PlayFoamBurst();
    void PlayGift();
    void PlayExplosion();
    void PlayBoxesMerge();
    void PlayShatter();

    bool isSoundEnabled = true;
};
