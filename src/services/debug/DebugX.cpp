/*
 * Builds each shape from single line segments, placed around a centre and stretched by a scale.
 */
#include "services/debug/DebugX.h"

#include "engine/render/DebugLines.h"

namespace DebugX {
namespace {

// Ordered around the square: neighbours differ in one coordinate, so joining them in turn draws
// edges and no diagonals.
constexpr std::array<Vector3, 4> FarCorners{
    {{0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}}};

}  // namespace

void DrawPoint(Vector3 pos, Color col, float scale, float duration) {
    const Vector3 up = engine::axis::Up, right = engine::axis::Right, forward = engine::axis::Forward;
    const auto draw = [&](Vector3 from, Vector3 to) {
        engine::DebugLines::Draw(pos + from * scale, pos + to * scale, col, duration);
    };

    // Three axes, then eight edges from the poles to the sides, then four around the middle: 15
    // lines.
    for (const auto& axis : {up, right, forward}) draw(axis, -axis);
    for (const auto& pole : {up, -up}) {
        for (const auto& side : {right, -right, forward, -forward}) draw(pole, side);
    }
    for (const auto& end : {forward, -forward}) {
        for (const auto& side : {right, -right}) draw(end, side);
    }
}

void DrawRect(Vector3 pos, Color col, Vector3 scale) {
    for (std::size_t i = 0; i < FarCorners.size(); ++i) {
        // The remainder closes the outline by joining corner 3 to corner 0.
        engine::DebugLines::Draw(pos + FarCorners[i] * scale, pos + FarCorners[(i + 1) % FarCorners.size()] * scale,
                                 col);
    }
}

void DrawRect(const engine::Rectangle& rect, Color col) {
    DrawRect({rect.Center(), 0}, col, {rect.Size(), 0});
}

void DrawCube(Vector3 pos, Color col, Vector3 scale) {
    // Flipping z turns the far corners into the near ones. Two faces of four lines and four
    // connecting edges make the cube's 12.
    const Vector3 mirrored = scale * Vector3(1, 1, -1);
    DrawRect(pos, col, scale);
    DrawRect(pos, col, mirrored);
    for (const auto& corner : FarCorners) engine::DebugLines::Draw(pos + corner * scale, pos + corner * mirrored, col);
}

}  // namespace DebugX
