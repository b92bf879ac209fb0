// The pieces that BuildBoard puts together.
#pragma once

#include "content/Stage.h"
#include "merge/MergeSystemData.h"

namespace content {

/// The physics layer of what can be picked up.
inline constexpr int MergeItemsLayer = 6;

/// A canvas in the world, whose units come out about as large as the screen's in the board's view.
RectObject& AddWorldCanvas(SceneObject& parent, const std::string& name, Vector3 position, Vector2 size);
/// The same, facing the camera and never hidden by anything in the world.
RectObject& AddBillboard(SceneObject& parent, const std::string& name, Vector3 position, Vector2 size);

MergeSystemData DrinkTemplates();
MergeSystemData BoxTemplates();

Grid& BuildGrid(const Stage& stage, SceneObject& board);
/// The buy button with its video bubble, the pocket and the sell area.
void BuildBoardControls(const Stage& stage, MergeSystem& board);
void BuildNewItemWindow(const Stage& stage);

}  // namespace content
