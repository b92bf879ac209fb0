#include "content/board/Board.h"

#include "content/Cameras.h"
#include "content/board/BoardParts.h"
#include "engine/canvas/Canvas.h"
#include "merge/MergeSystem.h"
#include "merge/ghost/DrinkUpgradeProposer.h"
#include "merge/grid/Grid.h"
#include "screens/MainMenu.h"

namespace content {
namespace {

constexpr float CanvasUnitsPerWorldUnit = 64;

/// While the main menu stands over the board, the board's badges, covers and offers are out of sight: the menu is a
/// composed screen, and half a price or a lone badge peeking around its buttons reads as a fault.
class BareUnderMenu : public Component {
private:
    void OnLateUpdate() override {
        const bool isBare = MainMenu::Instance && MainMenu::Instance->IsOpen();
        if (!isBare && !wasBare) return;
        for (auto* canvas : Object().FindAllInChildren<engine::Canvas>()) canvas->SetEnabled(!isBare);
        wasBare = isBare;
    }

    bool wasBare = false;
};

}  // namespace

RectObject& AddWorldCanvas(SceneObject& parent, const std::string& name, Vector3 position, Vector2 size) {
    auto& rect = parent.AddRect(name, {}, size);
    rect.Add<engine::Canvas>(engine::Canvas::Mode::World);
    rect.SetLocalPosition(position);
    rect.SetLocalScale(1 / CanvasUnitsPerWorldUnit);
    return rect;
}

RectObject& AddBillboard(SceneObject& parent, const std::string& name, Vector3 position, Vector2 size) {
    auto& rect = AddWorldCanvas(parent, name, position, size);
    auto& canvas = rect.Get<engine::Canvas>();
    canvas.facesCamera = true;
    canvas.drawsOnTop = true;
    return rect;
}

void BuildBoard(const Stage& stage) {
    auto& board = stage.AddConfigured<MergeSystem>("MergeSystem");
    board.mergeItemsLayer = 1 << MergeItemsLayer;
    board.dataDrinks = DrinkTemplates();
    board.dataBoxes = BoxTemplates();
    board.grid = BuildGrid(stage, board.Object());
    board.drinkUpgradeProposer = stage.AddConfigured<DrinkUpgradeProposer>("DrinkUpgradeProposer");
    BuildBoardControls(stage, board);
    BuildNewItemWindow(stage);
    AimCamerasAtBoard(stage, board.Object());
    board.Object().Add<BareUnderMenu>();
}

}  // namespace content
