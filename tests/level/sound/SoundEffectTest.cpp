/*
 * Tests sound effects, music and track timing on a bare engine, without the game. A listener on
 * the engine's clip-started event appends each clip's name to a string and keeps its volume. With
 * names of one character, that string is the order of playing.
 */
#include "engine/audio/Audio.h"
#include "level/sound/MusicPlayer.h"
#include "level/sound/SoundEffect.h"
#include "level/sound/Track.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class SoundEffectTest : public EngineTest {
protected:
    SoundEffectTest() {
        // Registered with root as its owner, before a test creates any sound, so that no start is
        // missed.
        engine::Audio::OnClipStarted.Add(root, [this](const AudioClip& clip, float volume) {
            played += clip.Name();
            lastVolume = volume;
        });
    }

    Track& AddTrack(const std::string& name, float seconds) {
        auto& track = root.AddChild(name).Add<Track>();
        track.audio = track.Object().Add<AudioSource>();
        track.audio->SetClip({name, seconds, {}});
        return track;
    }

    std::string played;
    float lastVolume = 0;
};

TEST_F(SoundEffectTest, ClipsTakeTurnsAndEveryPlayStartsFromTheSourcesFirstSettings) {
    auto& source = root.AddChild("Effect").Add<AudioSource>();
    // Set before Wake, since these are the settings the effect must remember as its first ones.
    source.SetVolume(0.8f);
    source.SetPitch(1.5f);
    auto& effect = source.Object().Add<SoundEffect>();
    Wake();
    // Without sounds this does nothing, and it does not use up a turn either: the first clip
    // played later is still "0".
    effect.PlayRandom(1, true);
    effect.sounds = {{"0", 1, {}}, {"1", 1, {}}, {"2", 1, {}}};

    effect.StopAndPlay(0.3f, true, true);
    // The volume given here replaces the source's 0.8. The pitch varies by up to 0.1 around 1.5,
    // and playback begins somewhere inside the clip.
    EXPECT_FLOAT_EQ(lastVolume, 0.3f);
    EXPECT_NEAR(source.Pitch(), 1.5f, 0.1001f);
    EXPECT_GT(source.PlaybackTime(), 0);

    effect.StopAndPlay(SoundEffect::InitialVolume, false);
    EXPECT_FLOAT_EQ(lastVolume, 0.8f);
    EXPECT_EQ(source.Pitch(), 1);
    EXPECT_EQ(source.PlaybackTime(), 0);

    effect.Play(0.5f, false);
    effect.Play(0.5f, false);
    // Play scales by the source's first volume: 0.5 x 0.8 = 0.4. Had the 0.3 from above stuck,
    // this would be 0.15.
    EXPECT_FLOAT_EQ(lastVolume, 0.4f);
    EXPECT_EQ(played, "0120");
}

TEST_F(SoundEffectTest, MusicWaitsForPlayAndNeverRepeatsATrackAtOnce) {
    auto& player = root.AddChild("Music").Add<MusicPlayer>();
    player.bgm = {AddTrack("a", 0.1f), AddTrack("b", 0.1f), AddTrack("c", 0.1f)};
    Wait(1);
    EXPECT_EQ(played, "");

    player.Play();
    Wait(4);
    // Four seconds of 0.1 s tracks leave room for dozens of starts, enough for the three to come
    // up.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 3u);
    EXPECT_EQ(std::ranges::adjacent_find(played), played.end()) << played;

    player.Stop();
    Step();
    EXPECT_FALSE(player.CurrentTrack()->IsPlaying());
}

TEST_F(SoundEffectTest, NoTrackPlaysNothingAndASingleOneRepeats) {
    auto& player = root.AddChild("Music").Add<MusicPlayer>();
    // The request outlives the empty list: music begins once a track is there, with no second call
    // to Play.
    player.Play();
    Step(2);
    player.bgm = {AddTrack("a", 0.4f)};
    Wait(1);
    // A 0.4 s track starts at about 0, 0.4 and 0.8 s within the second.
    EXPECT_EQ(played, "aaa");
}

TEST_F(SoundEffectTest, ATrackTellsItsNoteAndItsLastSyncPoint) {
    auto& track = AddTrack("a", 10);
    track.bpm = 240;
    track.scale = {"C", "E", "G"};
    // Out of order on purpose: the point at 1.2 s is listed after the one at 1 s, and the last one
    // is not reached.
    track.syncData = {{0.5f, 1}, {1, 2}, {1.2f, 3}, {9, 4}};
    Step();
    track.Play();
    // 240 beats a minute are 4 a second, so a beat lasts a quarter of the sample rate, counted in
    // samples.
    EXPECT_EQ(track.Beat(), AudioClip::SampleRate / 4.0f);
    EXPECT_EQ(track.GetCurrentNote(), "G");
    // Before the first point at 0.5 s the first entry is returned.
    EXPECT_EQ(track.GetSyncData().intencity, 1);

    Wait(1.5f);
    EXPECT_EQ(track.GetCurrentNote(), "E");
    EXPECT_EQ(track.GetSyncData().intencity, 3);
}

}  // namespace
