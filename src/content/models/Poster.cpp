/*
 * Composes the share picture as a single mesh and renders it to a sprite. The layers are ordered
 * by z, with smaller values nearer to the camera: the landscape card at 1.3, clouds at 1.2, foam
 * between 0.3 and 0.5, and drinks at 0 or in front of it. One material serves everything, so the
 * colours come from paint. Each call of SharePicture builds the scene again; only the drinks are
 * kept, by DrinkModels.
 */
#include "content/models/Poster.h"

#include <cmath>

#include "content/kit/Palette.h"
#include "content/models/Drinks.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

// Width and height are 2 to 1, the same shape as the {2, 1} passed when the sprite is rendered.
// Change them together.
constexpr float Width = 9;
constexpr float Height = 4.5f;
/// Where the drinks stand, above the bottom of the picture.
constexpr float Ground = 0.3f;

constexpr Color SkyTop = Color::Hex(0x5BB8FF);
constexpr Color SkyLow = Color::Hex(0xC9ECFF);
constexpr Color Meadow = Color::Hex(0x7ED957);
constexpr Color FarMeadow = Color::Hex(0x5CC23A);

/// The sky over rolling hills, with clouds, on a card behind everything.
void AddLandscape(MeshBuilder& mesh) {
    // Positive below the skyline, which rolls between 0.73 and 1.17. The far hills reach 0.9 to
    // 1.5 and are painted first, so that the near ones cover their feet.
    const auto hills = [](Vector3 p) { return 0.95f + 0.22f * std::sin(p.x * 1.1f + 0.6f) - p.y; };
    const auto farHills = [](Vector3 p) { return 1.2f + 0.3f * std::sin(p.x * 0.7f - 0.4f) - p.y; };
    // Fine enough for the hills' waves, which are cut along the grid.
    mesh.Surface({72, 24}, [](Vector2 uv) { return Vector3((uv.x - 0.5f) * Width, uv.y * Height, 1.3f); })
        .Paint([](Vector3 p) {
            const float t = std::clamp(p.y / Height, 0.0f, 1.0f);
            return SkyLow * (1 - t) + SkyTop * t;
        })
        .PaintWhere(FarMeadow, farHills)
        .PaintWhere(Meadow, hills);
    // Only the first entry names std::tuple; the list takes its type from it, and the other two
    // convert to that.
    for (const auto& [x, y, size] : {std::tuple{-2.9f, 3.75f, 0.42f}, {-2.35f, 3.85f, 0.5f}, {2.7f, 3.9f, 0.45f}}) {
        mesh.Sphere(size, 20).Scale({1.5f, 0.8f, 0.3f}).Move({x, y, 1.2f}).Paint(palette::White);
    }
}

/// A fat, bubbly column of foam with a frothing head and confetti flying off it.
void AddFoam(MeshBuilder& mesh, float x, float top, Color color) {
    int bubble = 0;
    // Rows are 0.32 apart and the smallest bubble has a radius of 0.3, so neighbours overlap into
    // a closed column. With top at 3.7 there are ten rows, the last at y = 3.18.
    for (float y = Ground; y < top - 0.4f; y += 0.32f, ++bubble) {
        const float sway = 0.1f * std::sin(static_cast<float>(bubble) * 1.3f);
        for (const float side : {-0.26f, 0.26f}) {
            const float radius = 0.36f + 0.06f * std::sin(static_cast<float>(bubble) * 2.1f + side * 9);
            mesh.Sphere(radius, 18).Move({x + side + sway, y, 0.5f}).Paint(color);
        }
    }
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 0.9 radians end at 5.4, short of a full circle, so no two of these
        // bubbles coincide.
        const float turn = static_cast<float>(i) * 0.9f;
        mesh.Sphere(0.34f, 18)
            .Move({x + 0.45f * std::cos(turn), top - 0.3f + 0.2f * std::sin(turn), 0.45f})
            .Paint(color);
    }
    mesh.Sphere(0.42f, 20).Move({x, top - 0.15f, 0.4f}).Paint(color * 0.5f + palette::White * 0.5f);

    const Color bits[] = {palette::Red, palette::Gold, palette::Blue, palette::Green, palette::Gem, palette::Purple};
    for (int i = 0; i < 6; ++i) {
        // Pieces alternate between the sides. The first has angle 0.5 and lands 0.75 to the left
        // and 0.27 above top. The loop's count must not exceed the entries in bits.
        const float angle = 0.5f + static_cast<float>(i) * 0.42f;
        mesh.Box({0.16f, 0.09f, 0.04f})
            .Rotate({0, 0, static_cast<float>(i) * 47})
            .Move({x + 0.85f * std::cos(angle) * (i % 2 ? 1 : -1), top + 0.1f + 0.35f * std::sin(angle), 0.3f})
            .Paint(bits[i]);
    }
}

/// A model of the catalogue or a drink, standing where it is put.
void AddModel(MeshBuilder& mesh, const engine::MeshPtr& model, Vector3 place, float scale, float turn = 0) {
    // The move comes last, so place is where the model's foot ends up, whatever its turn and
    // scale.
    mesh.Add(*model).Rotate({0, turn, 0}).Scale(scale).Move(place);
}

}  // namespace

engine::SpritePtr SharePicture() {
    const auto mesh = engine::Mesh::Build([](MeshBuilder& mesh) {
        AddLandscape(mesh);
        AddFoam(mesh, -3.6f, 3.7f, Color::Hex(0xC8F5B0));
        AddFoam(mesh, 3.6f, 3.4f, Color::Hex(0xFFD0EC));

        const auto& drinks = DrinkModels();
        // Indices follow the order of the table in DrinkModels: FatCan, LongNeck, BigBottle,
        // RoundFlask and SlimCan from left to right. Reordering that table changes this picture,
        // and it needs at least nine entries.
        AddModel(mesh, drinks[1].mesh, {-2.3f, Ground, 0}, 1.2f, -20);
        AddModel(mesh, drinks[2].mesh, {-1.15f, Ground, -0.1f}, 1.2f, 10);
        AddModel(mesh, drinks[8].mesh, {0, Ground, -0.2f}, 1.25f);
        AddModel(mesh, drinks[4].mesh, {1.15f, Ground, -0.1f}, 1.2f, -10);
        AddModel(mesh, drinks[0].mesh, {2.3f, Ground, 0}, 1.2f, 20);
    });
    const auto material = engine::MakeMaterial({.gloss = 0.7f, .rim = 0.25f});
    return engine::Sprite::FromModel(mesh, {material}, {-8, 0, 0}, {2, 1});
}

}  // namespace content
