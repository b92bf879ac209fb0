/*
 * The public play methods check CanPlay, choose a clip in turn or at random, set the source's
 * pitch and volume, and start it. Play and PlayRandom send the clip as a one-shot, while the
 * StopAndPlay pair replaces the source's own clip. The initial volume and pitch are known only
 * after the first call of Source(), which reads them.
 */
#include "level/sound/SoundEffect.h"

#include "level/sound/SoundManager.h"

void SoundEffect::Play(float volume, bool randomizePitch) {
    if (CanPlay()) PlayOneShot(GetNextSound(), volume, randomizePitch);
}

void SoundEffect::PlayRandom(float volume, bool randomizePitch) {
    if (CanPlay()) PlayOneShot(GetRandomSound(), volume, randomizePitch);
}

void SoundEffect::StopAndPlay(float volume, bool randomizePitch, bool randomizeTime) {
    if (CanPlay()) Restart(GetNextSound(), volume, randomizePitch, randomizeTime);
}

void SoundEffect::StopAndPlayRandom(float volume, bool randomizePitch, bool randomizeTime) {
    if (!CanPlay()) return;
    Stop();
    Restart(GetRandomSound(), volume, randomizePitch, randomizeTime);
}

void SoundEffect::RandomizePitch() {
    // Fetched before the range is worked out, because the first call fills initialPitch. An
    // initial pitch of 1 with offsets of 0.1 gives 0.9 to 1.1.
    auto& source = Source();
    source.SetPitch(random.Range(initialPitch - pitchOffset.x, initialPitch + pitchOffset.y));
}

void SoundEffect::ResetVolume() {
    auto& source = Source();
    source.SetVolume(initialVolume);
}

void SoundEffect::RandomizePlayback() {
    auto& source = Source();
    source.SetPlaybackTime(random.Range(0.0f, source.Clip().Length()));
}

engine::AudioClip SoundEffect::GetNextSound() {
    if (sounds.empty()) return {};
    // Wrapped on reading: with 3 clips a stored 3 becomes 0, and the index stays in range even if
    // the list has become shorter.
    const int index = currentSoundIndex % Count();
    currentSoundIndex = index + 1;
    return sounds[index];
}

engine::AudioClip SoundEffect::GetRandomSound() {
    return sounds.empty() ? engine::AudioClip() : sounds[random.Range(0, Count())];
}

engine::AudioSource& SoundEffect::Source() {
    if (hasSource) return *audioSource;

    if (!audioSource) audioSource = Object().Find<engine::AudioSource>();
    if (!audioSource) audioSource = SoundManager::Instance->SfxAudioSource();
    initialVolume = audioSource->Volume();
    initialPitch = audioSource->Pitch();
    hasSource = true;
    return *audioSource;
}

bool SoundEffect::CanPlay() const {
    return !sounds.empty() && (!SoundManager::Instance || SoundManager::Instance->IsSoundEnabled());
}

void SoundEffect::ChoosePitch(bool isRandom) {
    if (isRandom) {
        RandomizePitch();
    } else {
        ResetPitch();
    }
}

void SoundEffect::PlayOneShot(const engine::AudioClip& clip, float volume, bool randomizePitch) {
    ChoosePitch(randomizePitch);
    // An earlier Restart may have left its own volume on the source; the one-shot's volume goes
    // along with the clip instead.
    ResetVolume();
    Source().PlayOneShot(clip, volume);
}

void SoundEffect::Restart(const engine::AudioClip& clip, float volume, bool randomizePitch, bool randomizeTime) {
    auto& source = Source();
    ChoosePitch(randomizePitch);
    // Set before the start time, which RandomizePlayback draws from the length of the source's
    // clip.
    source.SetClip(clip);
    if (randomizeTime) {
        RandomizePlayback();
    } else {
        ResetPlayback();
    }
    source.SetVolume(volume == InitialVolume ? initialVolume : volume);
    source.Play();
}
