/*
 * Runs a VideoPlayer on files and checks the pictures it puts on an Image, the sound it adds to
 * the mix and the files it turns down. The fixture makes Play listen to OnPrepared, so Start is
 * enough to set an accepted file going. The size and memory test needs clips of chosen dimensions,
 * so StillClip builds Matroska files by nesting Elements around JPEG pictures and silent sound;
 * the other tests play a clip from the assets.
 */
#include <SDL_image.h>

#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "platform/Files.h"
#include "platform/VideoPlayer.h"
#include "support/PlatformTest.h"
#include "support/Usage.h"

namespace {

using platform::VideoPlayer;

/// An element of a Matroska file: its id, its size in eight bytes, and what it holds.
std::string Element(std::uint32_t id, const std::string& content) {
    std::string element;
    // Leading zero bytes are dropped: 0x4282 gives nothing at shifts 24 and 16, then 0x42 and
    // 0x82. Testing the whole shifted id keeps a zero byte that stands inside one.
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (id >> shift) element += char(id >> shift);
    }
    // The byte 0x01 announces a size in the seven bytes that follow, which spares choosing a
    // length to suit the content.
    element += '\x01';
    for (int shift = 48; shift >= 0; shift -= 8) element += char(content.size() >> shift);
    return element + content;
}

// Big-endian, cut to the lowest `bytes` bytes: Number(300, 2) gives 0x01 0x2c.
std::string Number(std::uint64_t number, int bytes = 8) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += char(number >> shift);
    return text;
}

std::string JpegOf(engine::Vector2Int size) {
    const auto surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 80, 40));
    // A stream over memory cannot grow, so the buffer starts at 4 MiB and is cut to the stream's
    // position, which must be read before the stream is closed.
    std::string bytes(std::size_t(4) << 20, '\0');
    auto* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    IMG_SaveJPG_RW(surface, stream, 0, 90);
    bytes.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

/// A clip of `pictures` still JPEG pictures at 30 a second, each of this size, and then, badly placed at the end of
/// the file where a player must read past every picture to reach it, a second of silence.
std::string StillClip(engine::Vector2Int size, int pictures) {
    const auto header = Element(
        0x1a45dfa3, Element(0x4282, "matroska") + Element(0x4287, Number(4, 1)) + Element(0x4285, Number(2, 1)));
    const auto video =
        Element(0xae, Element(0xd7, Number(1, 1)) + Element(0x73c5, Number(1, 1)) + Element(0x83, Number(1, 1)) +
                          Element(0x86, "V_MJPEG") +
                          Element(0xe0, Element(0xb0, Number(size.x, 2)) + Element(0xba, Number(size.y, 2))));
    double rate = 44100;
    std::uint64_t rateBits = 0;
    std::memcpy(&rateBits, &rate, sizeof(rate));
    const auto audio = Element(0xae, Element(0xd7, Number(2, 1)) + Element(0x73c5, Number(2, 1)) +
                                         Element(0x83, Number(2, 1)) + Element(0x86, "A_PCM/INT/LIT") +
                                         Element(0xe1, Element(0xb5, Number(rateBits)) + Element(0x9f, Number(1, 1)) +
                                                           Element(0x6264, Number(16, 1))));
    const auto picture = JpegOf(size);
    std::string blocks = Element(0xe7, Number(0, 1));
    // A block starts with its track number under a marker bit (0x81 for track 1) and its time in
    // two bytes. Steps of 33 ms put the last of 64 pictures at 2079 ms; the time is signed, so it
    // must stay below 32768.
    for (int i = 0; i < pictures; ++i) blocks += Element(0xa3, "\x81" + Number(i * 33, 2) + "\x80" + picture);
    for (int tenth = 0; tenth < 10; ++tenth) {
        // A tenth of a second of one 16-bit channel at 44100 Hz is 4410 samples, or 8820 bytes.
        blocks += Element(0xa3, "\x82" + Number(tenth * 100, 2) + "\x80" + std::string(8820, '\0'));
    }
    return header + Element(0x18538067, Element(0x1549a966, Element(0x2ad7b1, Number(1000000, 4))) +
                                            Element(0x1654ae6b, video + audio) + Element(0x1f43b675, blocks));
}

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
    // Row 0 is the bottom of the texture, so a picture stored top row first would fail here.
    EXPECT_GT(first.At(2, 0).r, first.At(2, 359).r + 50) << "the sky is pink below and purple above";

    Wait(0.3f);
    EXPECT_TRUE(Picture().pixels != first.pixels);

    input.seconds = 0.1f;
    Wait(5);
    EXPECT_TRUE(player.IsPlaying());
    // More than five seconds have been played, so a position near 0.5 shows that the clip has
    // begun again.
    EXPECT_NEAR(player.Position(), 0.5, 0.2);
}

TEST_F(VideoPlayerTest, IsHeardUntilItIsMuted) {
    ASSERT_TRUE(engine::Audio::OpenLoopback());
    Start(clip);
    EXPECT_TRUE(player.HasAudioTrack());
    EXPECT_GT(PeakOver(40), 0.05f);

    player.SetAudioOutput(VideoPlayer::AudioOutput::None);
    // The result is dropped: these frames let sound that was already on its way run out before
    // silence is measured.
    PeakOver(10);
    EXPECT_LT(PeakOver(40), 0.001f);
}

TEST_F(VideoPlayerTest, AFileThatIsNoVideoIsNeverPreparedAndACutOneEndsEarly) {
    const auto file = folder.Path() / "video.mp4";
    const auto bytes = engine::ReadFile(clip);
    // The playlist below names this copy, so it is refused although the file it points to exists
    // and can be played.
    std::filesystem::copy(clip, folder.Path() / "other.mp4");
    for (const std::string content : {"", "<html>", "ffconcat version 1.0\nfile other.mp4\n"}) {
        ASSERT_TRUE(platform::WriteBytes(file, content));
        Start(file);
        EXPECT_FALSE(player.IsPrepared()) << content;
    }
    EXPECT_FALSE(image.IsEnabled());

    ASSERT_TRUE(platform::WriteBytes(file, bytes.substr(0, bytes.size() / 4)));
    // A looping player would start the cut clip again, and its early end could not be seen in
    // IsPlaying.
    player.isLooping = false;
    Start(file);
    EXPECT_TRUE(player.IsPlaying());
    Wait(2);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, PicturesLargerThanThePlayerTakesAreRefusedAndFewWaitInMemory) {
    const auto file = folder.Path() / "clip.mkv";
    ASSERT_TRUE(platform::WriteBytes(file, StillClip({4096, 2304}, 64)));
    Start(file);
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_TRUE(log.WasLogged("cannot be played: its pictures are 4096 × 2304 pixels, more than the player takes"));

    // Every picture of the clip stands before its sound, which the player wants to have in hand.
    ASSERT_TRUE(platform::WriteBytes(file, StillClip({1920, 1080}, 64)));
    usage::ResetPeak();
    const double peak = usage::PeakMiB();
    Start(file);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.HasAudioTrack());
    EXPECT_EQ(Picture().size, Vector2Int(960, 540));
    // At four bytes a pixel, 64 pictures of 960 by 540 take about 127 MiB, so holding them all
    // breaks the limit even at the reduced size. The peak is reset after the clip is written,
    // which keeps the making of it out of the count.
    EXPECT_LT(usage::PeakMiB() - peak, 100);
}

}  // namespace
