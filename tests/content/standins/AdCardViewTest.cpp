#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "platform/local/StandIns.h"
#include "support/Player.h"

namespace {

/// The game's glyphs are rasterised once each, at one size; anything longer is a picture.
constexpr int LongestGlyph = 100;

// An ad comes up in the middle of play: what it shows must be ready, or its first frames stall the game.
TEST(AdCardViewTest, CardsComeUpAndGrowInWithNoPictureToRasterise) {
    Player player;
    player.PresetNoPrompts();
    player.Start();
    player.Draw();

    auto& ads = player.Game().GetStandIns().ads;
    const auto ad = ads.CreateRewarded("test");
    // The second card has another motif, which the first one's closing prepares.
    for (int card = 1; card <= 2; ++card) {
        ad->Load();
        ASSERT_TRUE(player.WaitUntil([&] { return ad->IsReady(); }, 5));
        player.Step();
        player.Draw();

        ad->Show("test");
        for (int frame = 0; frame < 40; ++frame) {
            player.Step();
            player.Draw();
            const auto& renderer = engine::Renderer::Current();
            EXPECT_EQ(renderer.AtlasResets(), 0) << "card " << card << ", frame " << frame;
            EXPECT_LE(renderer.LongestRendition(), LongestGlyph) << "card " << card << ", frame " << frame;
        }
        ASSERT_TRUE(ads.Card());
        ads.CloseCard();
        player.Step(2);
    }
}

}  // namespace
