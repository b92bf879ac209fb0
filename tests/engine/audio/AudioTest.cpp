/*
 * Plays a clip whose samples rise steadily, so that the last rendered sample tells both position
 * and gain. Most tests render through a loopback output; one runs without an output and one looks
 * for a real device.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { Wake(); }

    /// The level of the loopback output after these seconds.
    static float LevelAfter(float seconds) { return Audio::Render(int(seconds * AudioClip::SampleRate)).back(); }

    // Counts the runs of the clip's generator: none without an output, and one however often the
    // clip is played on the loopback.
    int generated = 0;
    /// Rises from 0 to 1 in a second, so a level tells how far it has played.
    AudioClip ramp{"ramp", 1, [this](std::span<float> samples) {
                       ++generated;
                       for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = float(i) / float(samples.size());
                   }};
    AudioSource& source = root.AddChild("Source").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutAnOutputASourceKeepsTimeAndMakesNoSamples) {
    Time::SetScale(0);
    source.SetClip(ramp);
    source.SetPitch(2);
    source.SetPlaybackTime(0.2f);
    source.Play();
    Wait(0.25f);
    // Real time counts, as the scale is 0: 0.2 + 0.25 * 2 = 0.7. The next wait adds 0.4 and passes
    // the clip's end at 1.
    EXPECT_NEAR(source.PlaybackTime(), 0.7f, 0.04f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(ramp);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(generated, 0);
}

TEST_F(AudioTest, OffsetPitchGainAndOneShotsReachTheOutput) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Audio::Reset(512);
    source.SetClip(ramp);
    source.Play();
    // The output's level per second of ramp at full volume. Dividing later levels by it leaves
    // position times volume.
    const float unit = LevelAfter(0.1f) / 0.1f;
    ASSERT_GT(unit, 0.4f);

    source.SetPlaybackTime(0.4f);
    source.SetPitch(2);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_NEAR(LevelAfter(0.1f) / unit, 0.5f * 0.6f, 0.01f) << "the first playing has given way";

    source.PlayOneShot(ramp, 0.5f);
    source.PlayOneShot(ramp, 0.5f);
    // The source has reached 0.6 + 0.1 * 2 = 0.8 at volume 0.5. Both shots have reached 0.2 at 0.5
    // * 0.5 = 0.25, so the source's pitch and volume apply to them too.
    EXPECT_NEAR(LevelAfter(0.1f) / unit, 0.5f * 0.8f + 2 * 0.25f * 0.2f, 0.01f);

    source.Stop();
    EXPECT_NEAR(LevelAfter(0.05f), 0, 1e-4f);
    EXPECT_EQ(generated, 1);
}

TEST_F(AudioTest, AStreamPlaysItsPiecesInOrderAndGoesOnAfterRunningDry) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioStream stream(8000, 2);
    // 1600 samples are 800 frames of two channels, 0.1 seconds at 8000 Hz. The first three renders
    // end at 0.05, 0.15 and 0.35 seconds: in the first piece, in the second and past both.
    const auto tenthOfASecond = [](std::int16_t level) { return std::vector<std::int16_t>(1600, level); };
    stream.Queue(tenthOfASecond(8000));
    stream.Queue(tenthOfASecond(-8000));
    EXPECT_GT(LevelAfter(0.05f), 0.1f);
    EXPECT_LT(LevelAfter(0.1f), -0.1f);
    EXPECT_NEAR(LevelAfter(0.2f), 0, 1e-3f);

    stream.Queue(tenthOfASecond(8000));
    EXPECT_GT(LevelAfter(0.03f), 0.1f);
    stream.Clear();
    EXPECT_NEAR(LevelAfter(0.03f), 0, 1e-3f);
}

TEST_F(AudioTest, LookingForADeviceSaysNothing) {
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    Audio::Reset(512);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
