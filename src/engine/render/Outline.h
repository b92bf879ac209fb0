// Closed flat shapes, from which MeshBuilder makes solids. They may run either way round.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

using Outline = std::vector<Vector2>;

namespace outline {

Outline Circle(float radius, Vector2 center = {}, int segments = 24);
Outline RoundedRectangle(Vector2 size, float cornerRadius, Vector2 center = {}, int cornerSegments = 4);
/// One tip points up.
Outline Star(int tips, float outerRadius, float innerRadius);
Outline Heart(float width, int segments = 28);
/// Cuts every corner off; each pass doubles the points. A `cut` of 0.25 gives the roundest result.
Outline Rounded(Outline shape, int passes = 1, float cut = 0.25f);

/// Positive for an anticlockwise outline.
float SignedArea(const Outline& shape);
/// Fills `shape` less its `holes`. The indices count through the shape's points and then through those of each hole.
std::vector<std::array<int, 3>> Triangulate(const Outline& shape, const std::vector<Outline>& holes = {});

}  // namespace outline
}  // namespace engine
