/*
 * Builds the floors, the stairs' tray, the step and the tray's material. Each public function
 * keeps its result in a static local, so it is built on the first call and shared afterwards.
 * FloorWithHoles cuts the holes, lines them and adds the ground in a slot of its own. The tray's
 * top at y = 0 is the level that the other heights refer to.
 */
#include "content/models/Scenery.h"

#include "content/kit/Palette.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace content {
namespace {

using engine::MeshBuilder;
namespace outline = engine::outline;

constexpr Color TrayTop = Color::Hex(0xFFE3B3);
constexpr Color TraySide = Color::Hex(0xD9965B);
constexpr float TrayWidth = 10.6f;

void AddTray(MeshBuilder& mesh, float back, const std::vector<engine::Outline>& holes) {
    // The outline runs from TrayFront to back. With the five holes back is 1.82, which makes a
    // tray 11.07 deep, centred at z = -3.715.
    const auto shape =
        outline::RoundedRectangle({TrayWidth, back - scenery::TrayFront}, 0.6f, {0, (back + scenery::TrayFront) / 2});
    // The plate is as thick as the ground is deep, 0.7, so it reaches from y = 0 down to the
    // ground. Everything lower than -0.12 takes the side's colour.
    mesh.Plate(shape, -scenery::GroundY, 0.1f, holes).Paint(TrayTop).PaintWhere(TraySide, [](Vector3 p) {
        return -0.12f - p.y;
    });
}

/// A white lip around a dark pit.
void AddHoleLining(MeshBuilder& mesh, float x, float radius) {
    const Color deep = Color::Hex(0x23154A);
    // The profile starts outside the hole and ends inside it, so it covers the cut edge: for a
    // radius of 0.72 it goes from 0.87 to 0.69. The bottom at -0.62 is closed and lies above the
    // ground at -0.7, which would otherwise show in the pit.
    mesh.Lathe({{radius + 0.15f, 0},
                {radius + 0.08f, 0.06f},
                {radius - 0.02f, 0.04f, Color::Hex(0x5B3FA8)},
                {radius - 0.03f, -0.3f, Color::Hex(0x3D2883)},
                {radius - 0.03f, scenery::HoleBottomY, deep},
                {0, scenery::HoleBottomY}},
               24)
        .Move({x, 0, scenery::HoleZ});
}

/// The land ends in low hills just behind the tray: the camera looks down, and the rows need sky behind them.
void AddGround(MeshBuilder& mesh, int slot) {
    constexpr float HalfWidth = 32, Front = -40, Edge = 4.6f;
    const auto flat = [=](Vector2 uv) {
        return Vector3((uv.x * 2 - 1) * HalfWidth, scenery::GroundY, Front + uv.y * (Edge - Front));
    };
    mesh.Surface({1, 8}, flat).Slot(slot).Paint([=](Vector3 p) {
        return engine::Lerp(Color{0.74f, 0.84f, 0.8f}, Color{0.94f, 0.97f, 0.94f}, (p.z + 14) / (Edge + 14));
    });
    // Hills are 12.8 wide but 9.5 apart, so they overlap, and they straddle the far edge of the
    // ground to hide it. Comparing i % 2 with 0 also works for negative i, where the remainder is
    // -1.
    for (int i = -3; i <= 3; ++i) {
        const float x = 9.5f * static_cast<float>(i) - 4.6f;
        const float shade = i % 2 == 0 ? 0.86f : 0.93f;
        mesh.Sphere(1, 20)
            .Scale({6.4f, i % 2 == 0 ? 1.15f : 1.5f, 1.9f})
            .Move({x, scenery::GroundY - 0.1f, Edge + 0.6f})
            .Paint(Color{shade, shade + 0.04f, shade})
            .Slot(slot);
    }
}

engine::MeshPtr FloorWithHoles(const std::vector<float>& places, float radius) {
    return engine::Mesh::Build([=](MeshBuilder& mesh) {
        std::vector<engine::Outline> holes;
        for (const float x : places) {
            holes.push_back(outline::Circle(radius, {x, scenery::HoleZ}));
            AddHoleLining(mesh, x, radius);
        }
        // Leaves 0.6 of tray behind the holes, whatever their radius.
        AddTray(mesh, scenery::HoleZ + radius + 0.6f, holes);
        AddGround(mesh, 1);
    });
}

}  // namespace

engine::MeshPtr FiveHoleFloorMesh() {
    // Holes are 2 apart and each lip is 1.74 across, which leaves 0.26 of tray between them.
    static const auto floor = FloorWithHoles({-4, -2, 0, 2, 4}, scenery::HoleRadius);
    return floor;
}

engine::MeshPtr BigHoleFloorMesh() {
    static const auto floor = FloorWithHoles({0}, scenery::BigHoleRadius);
    return floor;
}

engine::MeshPtr NoHoleFloorMesh() {
    // The ground is the only part here, so it takes slot 0, not slot 1 as on the floors with
    // holes.
    static const auto floor = engine::Mesh::Build([](MeshBuilder& mesh) { AddGround(mesh, 0); });
    return floor;
}

engine::MeshPtr StairsTrayMesh() {
    static const auto tray = engine::Mesh::Build([](MeshBuilder& mesh) { AddTray(mesh, -0.7f, {}); });
    return tray;
}

engine::MeshPtr StepMesh() {
    static const auto step = engine::Mesh::Build([](MeshBuilder& mesh) {
        // The top is set 0.01 below y = 0, so it does not coincide with a surface at that height.
        // The nose covers the last 0.3 toward +z, from z = 0.85, and is painted last to win over
        // the side's colour.
        constexpr Vector3 Size = scenery::StepSize;
        // A coloured nose on each step, or from above they would run into one slope.
        mesh.RoundedBox(Size, 0.12f, 1)
            .Move({0, -Size.y / 2 - 0.01f, 0})
            .Paint(TrayTop)
            .PaintWhere(TraySide, [](Vector3 p) { return -0.15f - p.y; })
            .PaintWhere(Color::Hex(0xFF9DB5), [=](Vector3 p) { return p.z - Size.z / 2 + 0.3f; });
    });
    return step;
}

engine::MaterialPtr TrayMaterial() {
    static const auto matte = engine::MakeMaterial({.gloss = 0, .rim = 0});
    return matte;
}

}  // namespace content
