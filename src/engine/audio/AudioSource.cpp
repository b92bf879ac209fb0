/*
 * Keeps track of what is playing by the clock, and passes the same commands to a device voice if
 * there is one. Start makes a Playback for the clip or a one-shot, and whether it has ended is
 * worked out from the time passed, its pitch and its length. The device is held weakly, so when it
 * closes the Playback runs on in silence.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Keeps the position moving forward, so that every clip comes to its end.
constexpr float LowestPitch = 0.01f;

}  // namespace

struct AudioSource::Playback {
    // Started at 2 seconds with pitch 1.5, it is at 2 + 3 * 1.5 = 6.5 after three real seconds.
    float Position() const { return offset + static_cast<float>(Time::UnscaledNow() - startTime) * pitch; }
    bool HasEnded() const { return Position() >= length; }

    void Adjust(float gain, float newPitch) {
        // The time so far is settled at the old pitch first; otherwise the new pitch would also
        // apply to what has already played, and the position would jump.
        offset = Position();
        startTime = Time::UnscaledNow();
        pitch = newPitch;
        if (const auto output = device.lock()) output->Adjust(voice, gain, pitch);
    }

    void Stop() const {
        if (const auto output = device.lock()) output->Stop(voice);
    }

    double startTime = 0;
    /// Seconds into the clip at `startTime`.
    float offset = 0;
    float length = 0;
    float pitch = 1;
    std::weak_ptr<AudioDevice> device;
    AudioDevice::VoiceId voice = AudioDevice::NoVoice;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (playback) playback->Adjust(volume, pitch);
}

void AudioSource::SetPitch(float newPitch) {
    pitch = std::max(LowestPitch, newPitch);
    if (playback) playback->Adjust(volume, pitch);
}

float AudioSource::PlaybackTime() const {
    return IsClipPlaying() ? playback->Position() : startOffset;
}

void AudioSource::SetPlaybackTime(float seconds) {
    // Without a clip the length is 0, and so is the offset.
    startOffset = std::min(std::max(0.0f, seconds), clip.Length());
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Dropping a Playback does not silence its voice, so it is stopped before it is replaced. The
    // chosen offset is used up by this start, and the one after begins at 0.
    if (playback) playback->Stop();
    playback = std::make_unique<Playback>(Start(clip, volume, std::exchange(startOffset, 0)));
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    // Ended one-shots are cleared out here, so that a source that is never stopped does not
    // collect them.
    std::erase_if(oneShots, std::mem_fn(&Playback::HasEnded));
    oneShots.push_back(Start(shot, volume * std::max(0.0f, volumeScale), 0));
}

void AudioSource::Stop() {
    if (playback) playback->Stop();
    for (const auto& shot : oneShots) shot.Stop();
    playback.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return IsClipPlaying() || !std::ranges::all_of(oneShots, &Playback::HasEnded);
}

bool AudioSource::IsClipPlaying() const {
    return playback && !playback->HasEnded();
}

AudioSource::Playback AudioSource::Start(const AudioClip& sound, float gain, float offset) const {
    const auto& device = Audio::Current().device;
    Playback started{Time::UnscaledNow(), offset, sound.Length(), pitch, device};
    // A start at the very end has nothing to play and takes no voice, though it is still
    // announced.
    if (device && !started.HasEnded()) started.voice = device->Play(sound, gain, pitch, offset);
    Audio::OnClipStarted.Raise(sound, gain);
    return started;
}

}  // namespace engine
