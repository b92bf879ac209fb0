// The tray, the ground that it stands on, the steps of the stairs, and the six themes that dress them.
#pragma once

#include <vector>

#include "level/themes/ColorTheme.h"

namespace content {

namespace scenery {
/// The tray's top is at y = 0.
inline constexpr float GroundY = -0.7f;
/// The edge of the tray that is nearest to the camera.
inline constexpr float TrayFront = -9.25f;
inline constexpr float HoleBottomY = -0.62f;
inline constexpr float HoleZ = 0.5f;
inline constexpr float HoleRadius = 0.72f;
inline constexpr float BigHoleRadius = 1.25f;
/// A step is centred on its origin in x and z, with its top at y = 0.
inline constexpr Vector3 StepSize{10.8f, 1.8f, 2.3f};
}  // namespace scenery

/// Slot 0 is the tray and takes TrayMaterial; slot 1 is the ground and takes the theme's material.
engine::MeshPtr FiveHoleFloorMesh();
engine::MeshPtr BigHoleFloorMesh();
/// The ground alone, at the foot of the stairs.
engine::MeshPtr NoHoleFloorMesh();
/// What the board stands on at the top of the stairs, in the board's own space. It and the steps take TrayMaterial.
engine::MeshPtr StairsTrayMesh();
engine::MeshPtr StepMesh();
engine::MaterialPtr TrayMaterial();

/// Meadow, beach, candy land, snow, sunset desert and night.
std::vector<ColorTheme> MakeThemes();

}  // namespace content
