#include "content/Cameras.h"

#include "content/models/Scenery.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "level/camera/CameraController.h"
#include "level/input/InputJoyStick.h"
#include "level/input/InputSlider.h"
#include "level/input/PlayerController.h"

namespace content {
namespace {

/// How a view stands to what it follows.
struct Framing {
    Vector3 offset;
    /// Degrees down from level.
    float pitch = 0;
    float fieldOfView = 45;
    Vector3 damping;

    void Describe(engine::Fields& fields) {
        fields("offset", offset);
        fields("pitch", pitch);
        fields("fieldOfView", fieldOfView);
        fields("damping", damping);
        fields.Require(fieldOfView > 0 && fieldOfView < 180, "fieldOfView", "must be between 0 and 180");
    }
};

struct Framings {
    Framing main, foam, far, mainWithAds, farWithAds, stairs;

    void Describe(engine::Fields& fields) {
        fields("main", main);
        fields("foam", foam);
        fields("far", far);
        fields("mainWithAds", mainWithAds);
        fields("farWithAds", farWithAds);
        fields("stairs", stairs);
    }
};

/// A screen taller than 9:16 shows more above and below the board, as the camera keeps its width. This lifts a view
/// of the board along its own up axis until the tray's front edge stands where a 9:16 screen shows it, so that the
/// board keeps its gap to the buttons at the bottom of the screen, and the height that the screen has to spare goes to
/// the rows and the sky above. Whatever lies farther than that edge rises a little on such a screen.
class KeepsBoardDown : public Component {
public:
    /// The view's offset on a 9:16 screen.
    Vector3 offset;
    /// From what the view follows.
    Vector3 keptPoint{0, scenery::GroundY, scenery::TrayFront};

private:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }

    void Apply() {
        auto& view = Object().Get<engine::VirtualCamera>();
        const auto screen = glm::max(engine::Input::ScreenSize(), Vector2(1));
        const float extraHeight = std::max(engine::Camera::ReferenceAspect * screen.y / screen.x, 1.0f) - 1;
        const auto rotation = Object().Rotation();
        const float distance = glm::dot(keptPoint - offset, rotation * engine::axis::Forward);
        const float halfHeight = distance * std::tan(glm::radians(view.fieldOfView) / 2);
        view.followOffset = offset + rotation * engine::axis::Up * (halfHeight * extraHeight);
    }
};

SceneObject& AddFramed(SceneObject& parent, const std::string& name, const Framing& framing) {
    auto& object = parent.AddChild(name, framing.offset);
    object.SetLocalEuler({framing.pitch, 0, 0});
    return object;
}

engine::VirtualCamera& AddView(SceneObject& parent, const std::string& name, const Framing& framing) {
    auto& view = AddFramed(parent, name, framing).Add<engine::VirtualCamera>();
    view.followOffset = framing.offset;
    view.damping = framing.damping;
    view.fieldOfView = framing.fieldOfView;
    view.Object().SetActive(false);
    return view;
}

engine::VirtualCamera& AddBoardView(SceneObject& parent, const std::string& name, const Framing& framing) {
    auto& view = AddView(parent, name, framing);
    view.Object().Add<KeepsBoardDown>().offset = framing.offset;
    return view;
}

void BuildCameras(const Stage& stage) {
    const auto framings = stage.config.Load<Framings>("Cameras");
    auto& controller = stage.Add<CameraController>("CameraController");

    auto& mainCamera = AddFramed(stage.root, "MainCamera", framings.mainWithAds);
    mainCamera.Add<engine::Camera>().fieldOfView = framings.mainWithAds.fieldOfView;
    controller.camera = mainCamera.Add<CameraAgent>();
    controller.cameraBrain = mainCamera.Add<engine::CameraBrain>();

    auto& views = controller.virtualCameras;
    auto& parent = controller.Object();
    views.resize(CameraController::ViewCount);
    views[CameraController::MainView] = AddBoardView(parent, "Main", framings.main);
    views[CameraController::FoamView] = AddView(parent, "Foam", framings.foam);
    views[CameraController::FarView] = AddBoardView(parent, "Far", framings.far);
    views[CameraController::MainViewWithAds] = AddBoardView(parent, "MainWithAds", framings.mainWithAds);
    views[CameraController::FarViewWithAds] = AddBoardView(parent, "FarWithAds", framings.farWithAds);
    views[CameraController::StairsView] = AddView(parent, "Stairs", framings.stairs);
    views[CameraController::MainViewWithAds]->Object().SetActive(true);
}

void Aim(const Stage& stage, SceneObject& target, std::initializer_list<CameraController::View> views) {
    for (const auto view : views) stage.Get<CameraController>().virtualCameras[view]->follow = target;
}

}  // namespace

void BuildInputAndCameras(const Stage& stage) {
    stage.AddConfigured<InputController>("InputController");
    stage.AddConfigured<InputJoyStick>("InputJoyStick");
    stage.AddConfigured<InputSlider>("InputSlider");
    stage.Add<PlayerController>("PlayerController");
    BuildCameras(stage);
}

void AimCamerasAtBoard(const Stage& stage, SceneObject& board) {
    using enum CameraController::View;
    Aim(stage, board, {MainView, FarView, MainViewWithAds, FarViewWithAds});
}

void AimCamerasAtRound(const Stage& stage, SceneObject& cameraTarget) {
    Aim(stage, cameraTarget, {CameraController::FoamView, CameraController::StairsView});
}

}  // namespace content
