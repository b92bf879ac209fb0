// The main camera with its six views, and the components that read the pointer.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildInputAndCameras(const Stage& stage);

/// The main and far views follow `board`, whose origin is on the floor at x = 0, z = 0 of the cells' coordinates.
void AimCamerasAtBoard(const Stage& stage, SceneObject& board);
/// The foam and stairs views follow `cameraTarget`, which should start at the middle hole.
void AimCamerasAtRound(const Stage& stage, SceneObject& cameraTarget);

}  // namespace content
