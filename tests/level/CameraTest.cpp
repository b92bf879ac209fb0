#include "engine/render/CameraBrain.h"
#include "level/camera/CameraController.h"
#include "merge/MergeSystem.h"
#include "services/ads/LevelPlayManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace {

using CameraAgentTest = EngineTest;

TEST_F(CameraAgentTest, FollowsByAShareOfTheWayEachFrame) {
    auto& object = root.AddChild("Camera", {0, 7, 0});
    object.Add<engine::Camera>();
    auto& agent = object.Add<CameraAgent>();
    agent.SetTarget(root.AddChild("Target", {8, 0, 0}));
    agent.positionOffset = {0, 0, -4};
    agent.smoothness = agent.distanceSmoothness = 0.5f;
    agent.freezeY = true;
    agent.SetDistance(2);
    Step();
    EXPECT_THAT(object.Position(), Near(4, 7, -3));

    agent.Deactivate();
    agent.freezeY = false;
    Step();
    EXPECT_THAT(object.Position(), Near(4, 7, -3));
    agent.FollowNow();
    EXPECT_TRUE(agent.IsOnTarget());
    agent.ResetCamera();
    EXPECT_THAT(object.Position(), Near(0, 7, 0));
}

class CameraViewsTest : public GameTest {
protected:
    static CameraController& Cameras() { return *CameraController::Instance; }

    std::string LiveView() {
        Step();
        return Cameras().cameraBrain->LiveCamera()->Object().Name();
    }
};

TEST_F(CameraViewsTest, TheViewsDependOnWhetherAdsAreOn) {
    Start();
    EXPECT_EQ(LiveView(), "MainWithAds");
    Cameras().SetFarCamera();
    EXPECT_EQ(LiveView(), "FarWithAds");
    EXPECT_TRUE(Cameras().cameraBrain->IsBlending());

    LevelPlayManager::Instance->GetAdsData().AreAdsEnabled = false;
    Cameras().SetFarCamera();
    EXPECT_EQ(LiveView(), "Far");
    Cameras().SetMainCameraNow();
    EXPECT_EQ(LiveView(), "Main");
    EXPECT_FALSE(Cameras().cameraBrain->IsBlending());
}

TEST_F(CameraViewsTest, AListedViewTakesOverFromOneOutsideTheList) {
    Start();
    auto& outsider = Game().GetScene().Root().AddChild("Outsider").Add<engine::VirtualCamera>();
    Cameras().SetVirtualCamera(outsider);
    EXPECT_EQ(LiveView(), "Outsider");
    Cameras().SetMainCamera();
    EXPECT_EQ(LiveView(), "MainWithAds");
}

// The camera keeps its width, so a taller screen sees more above and below the board: all of it goes to the sky, and
// the board, with the menu over it, keeps its place above the buttons at the bottom.
TEST_F(CameraViewsTest, OnATallerScreenTheBoardKeepsItsPlaceAboveTheBottom) {
    struct Heights {
        float board, play, buy;
    };
    std::vector<Heights> seen;
    for (const int height : {1280, 1600}) {
        options.screenSize = {720, height};
        Start();
        const float board = PixelOf(Get<MergeSystem>().Object().Position()).y;
        const float play = FindButton("Play").value().y;
        Tap("Play");
        ASSERT_TRUE(WaitUntil([&] { return CanPress("Buy"); }));
        seen.push_back({board, play, FindButton("Buy").value().y});
        Quit();
    }
    EXPECT_NEAR(seen[1].board, seen[0].board, 1);
    EXPECT_NEAR(seen[1].play, seen[0].play, 1);
    EXPECT_NEAR(seen[1].buy, seen[0].buy, 1);
}

}  // namespace
