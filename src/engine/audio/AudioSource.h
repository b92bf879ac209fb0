// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is disabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Its state follows the engine's real-time clock, not the device, so it is the same with and without one.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip& Clip() const { return clip; }
    /// Takes effect with the next Play.
    void SetClip(AudioClip newClip) { clip = std::move(newClip); }

    /// Volume and pitch apply to the clip at once, and to the one-shots started afterwards.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);

    /// Seconds into the clip. Setting it chooses where the next Play starts.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);
    int PlaybackSamples() const { return static_cast<int>(PlaybackTime() * AudioClip::SampleRate); }

    /// Starts the clip, or starts it again. Nothing happens without a clip or on a disabled source.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// The clip or a one-shot is sounding.
    bool IsPlaying() const;

private:
    struct Playback;

    void OnDisable() override { Stop(); }

    Playback Start(const AudioClip& sound, float gain, float offset) const;
    bool IsClipPlaying() const;

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    float startOffset = 0;
    std::unique_ptr<Playback> playback;
    std::vector<Playback> oneShots;
};

}  // namespace engine
