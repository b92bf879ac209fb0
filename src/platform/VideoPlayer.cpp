/*
 * Decodes a video in the update loop and shows it in the target image. Prepare and Play only set
 * flags; the next OnUpdate opens the file, and later ones move the position on and pass the
 * decoder's pictures and sound along. An open decoder is what counts as prepared; Stop drops it
 * but leaves the sprite.
 */
#include "platform/VideoPlayer.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioStream.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "platform/desktop/VideoDecoder.h"

namespace platform {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::Check(const std::string& path) {
    if (!VideoDecoder::HasLibraries()) return "";
    try {
        const VideoDecoder decoder(path);
    } catch (const VideoError& error) {
        return fmt::format("the file is not a video that plays: {}", error.what());
    }
    return "";
}

void VideoPlayer::SetSource(std::string path) {
    Stop();
    source = std::move(path);
}

void VideoPlayer::Prepare() {
    Stop();
    isPreparing = true;
}

void VideoPlayer::Play() {
    if (!IsPrepared()) isPreparing = true;
    isPlaying = true;
}

void VideoPlayer::Stop() {
    decoder.reset();
    stream.reset();
    position = 0;
    isPreparing = false;
    isPlaying = false;
}

void VideoPlayer::ReleasePicture() {
    sprite.reset();
    if (!target) return;

    target->SetSprite(nullptr);
    target->SetEnabled(false);
}

bool VideoPlayer::HasAudioTrack() const {
    return decoder && decoder->HasSound();
}

void VideoPlayer::SetAudioOutput(AudioOutput output) {
    audioOutput = output;
    if (output == AudioOutput::None) stream.reset();
}

void VideoPlayer::OnUpdate() {
    // The flag is cleared before the event is raised, so a handler of OnPrepared may call Prepare
    // again. Playback starts an update later, from position 0.
    if (std::exchange(isPreparing, false)) {
        if (Open()) OnPrepared.Raise();
        return;
    }
    if (!IsPlaying() || isHeld) return;

    // A long frame moves the video by MaxDelta at most, so it lags rather than jumps.
    position += std::min(engine::Time::UnscaledDelta(), engine::Time::MaxDelta);
    decoder->AdvanceTo(position);
    ShowPicture();
    PlaySound();
    // Looping opens the file anew and leaves isPlaying set; Stop is for a video that ends for good
    // or fails to reopen.
    if (decoder->HasEnded() && !(isLooping && Open())) Stop();
}

bool VideoPlayer::Open() {
    try {
        decoder = std::make_unique<VideoDecoder>(source);
    } catch (const VideoError& error) {
        engine::Log::Warning("The video {} cannot be played: {}", source, error.what());
        Stop();
        return false;
    }
    position = 0;
    ShowPicture();
    return true;
}

void VideoPlayer::ShowPicture() {
    auto picture = decoder->TakePicture();
    if (!picture || !target) return;
    // The target already holds this sprite, so a new texture is enough. After ReleasePicture there
    // is no sprite, and the next picture sets the target up again.
    if (sprite) return sprite->SetTexture(std::move(*picture));

    sprite = engine::Sprite::FromTexture(std::move(*picture));
    target->SetSprite(sprite);
    target->SetEnabled(true);
}

void VideoPlayer::PlaySound() {
    const auto samples = decoder->TakeSound();
    if (samples.empty() || audioOutput == AudioOutput::None) return;

    if (!stream) stream = std::make_unique<engine::AudioStream>(VideoDecoder::SampleRate, VideoDecoder::Channels);
    stream->Queue(samples);
}

}  // namespace platform
