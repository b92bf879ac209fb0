// Plays a video file into an interface image, on real time.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Handles.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class AudioStream;
class Image;
}  // namespace engine

namespace platform {

class VideoDecoder;

class VideoPlayer : public engine::Component {
public:
    enum class AudioOutput { None, Direct };

    VideoPlayer();
    ~VideoPlayer() override;

    /// Shows the pictures; the player gives it a sprite of its own, and disables it while there is none.
    engine::Ref<engine::Image> target;
    bool isLooping = true;

    /// In the update after Prepare, with the first picture in place. For a file that does not decode, a warning is
    /// logged instead.
    engine::Event<> OnPrepared;

    /// Empty when the file opens and its first picture decodes, which is all that is decoded; otherwise why not.
    /// Without the video libraries no file can be judged, and every one passes.
    static std::string Check(const std::string& path);

    const std::string& Source() const { return source; }
    /// The path of a file. Stops the player.
    void SetSource(std::string path);

    void Prepare();
    bool IsPrepared() const { return decoder != nullptr; }
    /// Prepares first where that is needed.
    void Play();
    bool IsPlaying() const { return isPlaying && IsPrepared(); }
    /// Closes the file, so the player is no longer prepared. The last picture stays.
    void Stop();
    /// Takes the last picture away.
    void ReleasePicture();

    /// Seconds into the video.
    double Position() const { return position; }
    /// Known once prepared.
    bool HasAudioTrack() const;
    AudioOutput GetAudioOutput() const { return audioOutput; }
    void SetAudioOutput(AudioOutput output);

private:
    void OnWake() override { ReleasePicture(); }
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnPauseChanged(bool isPaused) override { isHeld = isPaused; }

    bool Open();
    void ShowPicture();
    void PlaySound();

    std::string source;
    std::unique_ptr<VideoDecoder> decoder;
    std::unique_ptr<engine::AudioStream> stream;
    engine::SpritePtr sprite;
    AudioOutput audioOutput = AudioOutput::Direct;
    double position = 0;
    bool isPreparing = false;
    bool isPlaying = false;
    bool isHeld = false;
};

}  // namespace platform
