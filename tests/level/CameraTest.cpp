#include "engine/render/CameraBrain.h"
#include "level/camera/CameraController.h"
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

}  // namespace
