/*
 * Listens to the real game's sounds in two ways: a listener collects the names of clips as they
 * start, and the loopback output is rendered to measure how loud the mix gets. Rendering needs
 * OpenLoopback first, and it moves the output forward, so successive measurements cover successive
 * stretches of sound. A sample of 1 is full scale, and a peak at or above it counts as clipping.
 */
#include "engine/audio/Audio.h"
#include "level/CurrencyController.h"
#include "level/destroyables/Gift.h"
#include "level/foam/Foam.h"
#include "level/foam/Hole.h"
#include "level/sound/SoundEffect.h"
#include "level/sound/SoundManager.h"
#include "support/Bot.h"
#include "support/GameTest.h"

namespace {

using engine::Audio;
using engine::AudioClip;

class SoundManagerTest : public GameTest {
protected:
    SoundManagerTest() {
        PresetLevel(2);
        Audio::OnClipStarted.Add(listener, [this](const AudioClip& clip, float) {
            // Keeps the name up to its first space, so that variants of a sound count as one.
            // Without a space, find returns npos and the whole name is kept.
            played.insert(clip.Name().substr(0, clip.Name().find(' ')));
        });
    }

    /// The loudest sample of the output's next seconds.
    static float Peak(float seconds) {
        float peak = 0;
        for (const float sample : Audio::Render(int(seconds * AudioClip::SampleRate)))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Returns how many clips a reward event starts: 0 while muted, 1 otherwise. Clearing first
    // leaves out sounds from before the call.
    std::size_t SoundsOfAReward() {
        played.clear();
        CurrencyController::Instance->OnReward.Raise();
        return played.size();
    }

    engine::Referable listener;
    std::multiset<std::string> played;
};

TEST_F(SoundManagerTest, TheSwitchIsSavedButMutingSilentlyIsNot) {
    Start();
    SoundManager::Instance->DisableSoundSilently();
    EXPECT_EQ(SoundsOfAReward(), 0u);
    Restart();
    EXPECT_EQ(SoundsOfAReward(), 1u);

    Tap("Settings");
    Tap("Sounds");
    EXPECT_EQ(SoundsOfAReward(), 0u);
    Restart();
    EXPECT_EQ(SoundsOfAReward(), 0u);

    // An odd number of toggles from off: on, off, on.
    for (int i = 0; i < 3; ++i) SoundManager::Instance->ToggleSounds();
    EXPECT_EQ(SoundsOfAReward(), 1u);
}

TEST_F(SoundManagerTest, EveryClipIsAudibleAndStartsAndEndsWithoutAClick) {
    Start();
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto effects = SoundManager::Instance->Object().FindAllInChildren<SoundEffect>();
    // Has to be changed along with the number of effects under the sound manager; it shows that
    // the search found them before the loop relies on it.
    EXPECT_EQ(effects.size(), 13u);
    for (auto* effect : effects) {
        for (const auto& clip : effect->sounds) {
            SCOPED_TRACE(clip.Name());
            effect->Play(0.3f, false);
            // Renders a little more than the clip's length, so that it has ended before the next
            // one is measured.
            EXPECT_GT(Peak(clip.Length() + 0.05f), 0.05f);
            // A clip that begins or ends away from 0 makes the output jump from or to silence,
            // which is heard as a click.
            EXPECT_NEAR(clip.Samples().front(), 0, 0.005f);
            EXPECT_NEAR(clip.Samples().back(), 0, 0.005f);
        }
    }
}

TEST_F(SoundManagerTest, FiveFoamsThatEachPopAGiftInTheSameFrameDoNotClip) {
    Start();
    ASSERT_TRUE(Audio::OpenLoopback());
    auto& gift = Game().GetScene().Root().AddChild("Gift");
    gift.SetActive(false);
    // Serves only as the argument of the events raised below.
    auto& popped = gift.Add<Gift>();
    // Only the sound manager is to hear of these gifts.
    Gift::OnGiftPopped.Clear();
    // Clear above removed the sound manager's own subscription as well, so it has to subscribe
    // again.
    SoundManager::Instance->SubscribeEvents();

    for (int round = 0; round < 10; ++round) {
        for (int foam = 0; foam < 5; ++foam) {
            // Nothing is rendered between these events, so the sounds of the five foams start at
            // the same moment and add up; the explosion joins them before the peak is taken.
            Hole::OnLiquid.Raise();
            Foam::OnBurst.Raise();
            Gift::OnGiftPopped.Raise(popped);
        }
        SoundManager::Instance->explosion->StopAndPlayRandom(0.3f, true);
        EXPECT_LT(Peak(0.5f), 1) << "round " << round;
    }
    // 10 rounds of 5 foams: none of the pops is left out to keep the mix quiet.
    EXPECT_EQ(played.count("pop"), 50u);
}

TEST_F(SoundManagerTest, ALevelIsHeardFromTheFirstPurchaseToTheRewardWithoutClipping) {
    // Gold for the bot's purchases.
    Preset("GoldAmount", "3000");
    Start();
    ASSERT_TRUE(Audio::OpenLoopback());
    float peak = 0;
    // Renders as much sound as the frame lasted, which keeps the output in step with the game and
    // leaves no gap in the measurement.
    afterFrame = [&] { peak = std::max(peak, Peak(input.seconds)); };
    Bot(*this, {}).PlayLevel();

    EXPECT_THAT(played, testing::IsSupersetOf({"pop", "brimoCans", "liquid", "burst", "balloonPop", "levelComplete",
                                               "fireworks", "coins"}));
    EXPECT_LT(peak, 1);
    RecordProperty("peak", fmt::format("{:.2f}", peak));
}

}  // namespace
