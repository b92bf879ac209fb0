#include "content/board/Board.h"

#include "content/Cameras.h"
#include "content/board/BoardParts.h"
#include "engine/canvas/Canvas.h"
#include "merge/MergeSystem.h"
#include "merge/ghost/DrinkUpgradeProposer.h"
#include "merge/grid/Grid.h"

namespace content {
namespace {

constexpr float CanvasUnitsPerWorldUnit = 64;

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
}

}  // namespace content
