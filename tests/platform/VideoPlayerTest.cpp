#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"
#include "platform/VideoPlayer.h"
#include "support/PlatformTest.h"

namespace {

using platform::VideoPlayer;

class VideoPlayerTest : public PlatformTest {
protected:
    VideoPlayerTest() {
        player.target = image;
        player.OnPrepared.Add(player, &VideoPlayer::Play);
        Wake();
    }

    void Start(const std::filesystem::path& file) {
        player.SetSource(file);
        player.Prepare();
        Step();
    }

    engine::Texture Picture() const { return std::get<engine::Sprite::Pixels>(image.GetSprite()->GetSource()).texture; }

    float PeakOver(int frames) {
        float peak = 0;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const float sample : engine::Audio::Render(735)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    const std::filesystem::path clip = engine::AssetPath("server/bubblebounce-video.mp4");
    engine::Image& image = root.AddRect("Video").Add<engine::Image>();
    VideoPlayer& player = image.Object().Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysUprightPicturesWhileGameTimeStandsAndLoops) {
    Time::SetScale(0);
    Start(clip);
    const auto first = Picture();
    ASSERT_EQ(first.size, Vector2Int(640, 360));
    EXPECT_GT(first.At(2, 0).r, first.At(2, 359).r + 50) << "the sky is pink below and purple above";

    Wait(0.3f);
    EXPECT_TRUE(Picture().pixels != first.pixels);

    input.seconds = 0.1f;
    Wait(5);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Position(), 0.5, 0.2);
}

TEST_F(VideoPlayerTest, IsHeardUntilItIsMuted) {
    ASSERT_TRUE(engine::Audio::OpenLoopback());
    Start(clip);
    EXPECT_TRUE(player.HasAudioTrack());
    EXPECT_GT(PeakOver(40), 0.05f);

    player.SetAudioOutput(VideoPlayer::AudioOutput::None);
    PeakOver(10);
    EXPECT_LT(PeakOver(40), 0.001f);
}

TEST_F(VideoPlayerTest, AFileThatIsNoVideoIsNeverPreparedAndACutOneEndsEarly) {
    const auto file = folder.Path() / "video.mp4";
    const auto bytes = engine::ReadFile(clip);
    std::filesystem::copy(clip, folder.Path() / "other.mp4");
    for (const std::string content : {"", "<html>", "ffconcat version 1.0\nfile other.mp4\n"}) {
        ASSERT_TRUE(platform::WriteBytes(file, content));
        Start(file);
        EXPECT_FALSE(player.IsPrepared()) << content;
    }
    EXPECT_FALSE(image.IsEnabled());

    ASSERT_TRUE(platform::WriteBytes(file, bytes.substr(0, bytes.size() / 4)));
    player.isLooping = false;
    Start(file);
    EXPECT_TRUE(player.IsPlaying());
    Wait(2);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
