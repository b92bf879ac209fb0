/*
 * Checks how the camera follows its target, which view is live and what a taller screen shows. The
 * agent is tested alone in a bare scene, frame by frame. The views are tested in a started game,
 * where the controller asks for one and the camera brain blends or cuts to it. The last test
 * compares positions in pixels between separate runs with different screen heights.
 */
#include <map>

#include "content/models/Scenery.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/CameraBrain.h"
#include "level/camera/CameraController.h"
#include "merge/MergeSystem.h"
#include "services/ads/LevelPlayManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "ui/buttons/BaseButton.h"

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
    // With both shares at a half, one frame covers 4 of the 8 units in x. In z it covers 3 of the
    // 6 units that the offset of -4 and the distance of 2 add up to, and y stays frozen at 7.
    agent.SetDistance(2);
    Step();
    EXPECT_THAT(object.Position(), Near(4, 7, -3));

    agent.Deactivate();
    // With y released, a camera that still followed would move down, so the unchanged position
    // shows that the agent is off. FollowNow works all the same and jumps the whole way at once.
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
        // The frame lets the brain take up the view that was just asked for.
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
    // Asked for again after the change, because the choice between the views with and without room
    // for ads is made on this call.
    Cameras().SetFarCamera();
    EXPECT_EQ(LiveView(), "Far");
    Cameras().SetMainCameraNow();
    EXPECT_EQ(LiveView(), "Main");
    EXPECT_FALSE(Cameras().cameraBrain->IsBlending());
}

TEST_F(CameraViewsTest, AListedViewTakesOverFromOneOutsideTheList) {
    Start();
    // The controller does not know this camera, so it cannot rely on lowering only the views in
    // its own list.
    auto& outsider = Game().GetScene().Root().AddChild("Outsider").Add<engine::VirtualCamera>();
    Cameras().SetVirtualCamera(outsider);
    EXPECT_EQ(LiveView(), "Outsider");
    Cameras().SetMainCamera();
    EXPECT_EQ(LiveView(), "MainWithAds");
}

// The camera keeps its width, so a taller screen sees more above and below the board: all of it goes to the rows and
// the sky, and the tray's front edge keeps its place, and its gap, over the buttons at the bottom.
TEST_F(CameraViewsTest, OnATallerScreenTheTrayKeepsItsGapOverTheBottomButtons) {
    const auto gaps = [&](std::initializer_list<std::string_view> names) {
        const Vector3 front{0, content::scenery::GroundY, content::scenery::TrayFront};
        const float edge = PixelOf(Get<MergeSystem>().Object().Position() + front).y;
        std::map<std::string, float> seen;
        for (const auto& button : Buttons()) {
            if (std::ranges::none_of(names, [&](auto name) { return button.GoesBy(name); })) continue;
            const auto& rect = button.button->Rect();
            // From the button's upper edge to the tray's front edge, in pixels. Buttons with other
            // names are skipped.
            seen[rect.Name()] = edge - engine::Canvas::Of(rect)->LocalToScreen(rect, {0, rect.LocalRect().max.y}).y;
        }
        return seen;
    };
    std::vector<std::map<std::string, float>> seen;
    for (const int height : {1280, 1560, 1600}) {
        // Has to be set before the start. The width stays the same, so pixels can be compared
        // directly between the runs.
        options.screenSize = {720, height};
        Start();
        // Measured before "Play" is tapped, while these two buttons are on screen; the other two
        // are measured once the level shows them.
        auto onScreen = gaps({"Settings", "Shop"});
        Tap("Play");
        ASSERT_TRUE(WaitUntil([&] { return CanPress("Buy"); }));
        onScreen.merge(gaps({"Buy", "Start"}));
        // Four entries make sure that no button was missed, so the lookups by name below find real
        // values and do not insert zeros.
        ASSERT_EQ(onScreen.size(), 4U);
        seen.push_back(onScreen);
        Quit();
    }
    for (const auto& [name, gap] : seen[0]) {
        EXPECT_NEAR(seen[1][name], gap, 1) << name << " at 720 by 1560";
        EXPECT_NEAR(seen[2][name], gap, 1) << name << " at 720 by 1600";
    }
}

}  // namespace
