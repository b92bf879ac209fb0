/*
 * Builds twelve drink models out of turned profiles, small solids and painted bands. Each drink
 * has a shape function that fills a MeshBuilder in a given colour, with shared helpers for can
 * ends, caps and emblems. Make runs one shape function, closes the underside, renders the icon
 * from the finished mesh and bundles it with its materials. DrinkModels calls Make for the whole
 * table on first use and then hands out the same vector. Heights are measured from y = 0 at the
 * foot, and the front of a drink faces -z.
 */
#include "content/models/Drinks.h"

#include "content/kit/Palette.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;
using Profile = std::vector<engine::LathePoint>;
using palette::Cream, palette::Gold, palette::Ink, palette::White;
namespace outline = engine::outline;

// Shared by the turned pieces and the round emblems. A wave of three crests gets 24 / 3 = 8
// segments per crest, so a much lower number would make the painted waves angular.
constexpr int Segments = 24;

constexpr Color Metal = Color::Hex(0xDDE3F0);
constexpr Color DarkMetal = Color::Hex(0xAEB6CE);
constexpr Color Cork = Color::Hex(0xD9A066);
constexpr Color Glass = Color::Hex(0xDDF4FF);

// Pieces

MeshBuilder::Shape Turn(MeshBuilder& mesh, const Profile& profile) {
    return mesh.Lathe(profile, Segments);
}

/// A can's foot, and its rim, lid and ring pull.
void AddCanEnds(MeshBuilder& mesh, float radius, float height) {
    // The foot ends at y = 0.1 and the upper part starts at height - 0.18, both at the full
    // radius. A can's body has to span exactly that gap: SlimCan is 1.5 high, so its wall runs
    // from 0.1 to 1.32. A body of another length or end radius leaves a gap or a step.
    const float rim = radius * 0.86f;
    Turn(mesh, {{radius * 0.8f, 0, Metal}, {radius * 0.9f, 0.03f}, {radius, 0.1f}});
    Turn(mesh, {{radius, height - 0.18f, Metal},
                {rim, height - 0.06f},
                {rim + 0.02f, height},
                {rim - 0.05f, height},
                {rim - 0.07f, height - 0.05f, DarkMetal},
                {0, height - 0.05f}});
    // The lid lies 0.05 below the top. This disc is 0.02 thick and centred 0.04 below it, so it
    // rests on the lid, toward the front.
    mesh.Cylinder(0.12f, 0.02f, 0, 10).Move({0, height - 0.04f, -rim * 0.42f}).Paint(Ink);
    mesh.Torus(0.09f, 0.03f, 10, 4).Move({0, height - 0.02f, rim * 0.2f}).Paint(White);
}

void AddCap(MeshBuilder& mesh, float radius, float top, Color color, float height = 0.17f) {
    // The cylinder is centred on its origin, so it is lowered by half its height to make top the
    // highest point of the drink. LongNeck's cap spans 1.73 to 1.85 and so covers the end of the
    // neck at 1.78.
    mesh.Cylinder(radius, height, 0.04f, 14).Move({0, top - height / 2, 0}).Paint(color);
}

/// On the front and the back, so that one is in sight while the drink spins. Enough rings to look round.
void AddEmblems(MeshBuilder& mesh, const engine::Outline& shape, float radius, float height, Color color) {
    for (const float turn : {0.0f, 180.0f}) {
        // The move comes before the turn, so that 180 degrees swing the emblem around the drink's
        // axis to the back. Turned first, both copies would end up at the front.
        mesh.Inflate(shape, 0.16f, 5).Move({0, height, -radius}).Rotate({0, turn, 0}).Paint(color);
    }
}

/// Positive above a line that waves around the drink.
auto AboveWave(float height, float amplitude, float crests) {
    // The angle jumps from pi to -pi at the front, so crests must be a whole number for the wave
    // to close there. With height 0.52 and amplitude 0.08, the line swings between 0.44 and 0.6.
    // The values are captured by copy because the function is used after this call has returned.
    return [=](Vector3 p) { return p.y - height - amplitude * std::sin(std::atan2(p.x, p.z) * crests); };
}

// Drinks

void SlimCan(MeshBuilder& mesh, Color color) {
    // White goes on above the lower wave, then the drink's colour again above the upper one, which
    // leaves a white band 0.36 high. In the other order white would cover the whole upper part.
    Turn(mesh, {{0.44f, 0.1f, color}, {0.44f, 1.32f}})
        .PaintWhere(White, AboveWave(0.52f, 0.08f, 3))
        .PaintWhere(color, AboveWave(0.88f, 0.08f, 3));
    AddCanEnds(mesh, 0.44f, 1.5f);
}

void FatCan(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.62f, 0.1f, color}, {0.62f, 0.38f, Cream}, {0.62f, 0.74f, color}, {0.62f, 1.02f}});
    AddEmblems(mesh, outline::Circle(0.25f, {}, Segments), 0.62f, 0.56f, color);
    AddCanEnds(mesh, 0.62f, 1.2f);
}

void LongNeck(MeshBuilder& mesh, Color color) {
    // The star sits at the middle of the cream band, (0.3 + 0.76) / 2 = 0.53. Move one and the
    // other has to follow.
    Turn(mesh, {{0.34f, 0, color},
                {0.41f, 0.08f},
                {0.41f, 0.3f, Cream},
                {0.41f, 0.76f, color},
                {0.4f, 0.92f},
                {0.3f, 1.12f},
                {0.18f, 1.32f},
                {0.15f, 1.78f}});
    AddEmblems(mesh, outline::Star(5, 0.19f, 0.09f), 0.41f, 0.53f, palette::Red);
    AddCap(mesh, 0.2f, 1.85f, Gold, 0.12f);
}

void RibbedBottle(MeshBuilder& mesh, Color color) {
    // The dips to 0.45 between points at 0.5 make the two ribs' grooves, one on each side of the
    // white band.
    Turn(mesh, {{0.38f, 0, color},
                {0.5f, 0.1f},
                {0.5f, 0.2f},
                {0.45f, 0.28f},
                {0.5f, 0.36f},
                {0.5f, 0.46f, White},
                {0.5f, 0.84f, color},
                {0.45f, 0.93f},
                {0.5f, 1.02f},
                {0.47f, 1.18f},
                {0.34f, 1.38f},
                {0.19f, 1.5f},
                {0.19f, 1.58f}});
    AddCap(mesh, 0.24f, 1.75f, White, 0.2f);
}

void RoundFlask(MeshBuilder& mesh, Color color) {
    // The ball is moved before it is painted, so the wave is measured in the drink's own heights:
    // glass above about 1.1, the drink's colour below. The neck starts at 1.18, inside the ball,
    // whose top is at 1.26, so no gap shows.
    mesh.Sphere(0.66f, Segments).Move({0, 0.6f, 0}).Paint(color).PaintWhere(Glass, AboveWave(1.1f, 0.02f, 4));
    Turn(mesh, {{0.22f, 1.18f, Glass}, {0.19f, 1.45f}, {0.27f, 1.5f}, {0.25f, 1.56f}, {0, 1.56f}});
    AddEmblems(mesh, outline::Star(4, 0.27f, 0.1f), 0.64f, 0.72f, Gold);
    AddCap(mesh, 0.17f, 1.72f, Cork);
}

void WaistedCan(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.5f, 0.1f, Ink},
                {0.5f, 0.26f, color},
                {0.43f, 0.52f},
                {0.37f, 0.88f},
                {0.43f, 1.24f},
                {0.5f, 1.5f, Ink},
                {0.5f, 1.64f}});
    // The last three points are the first three negated, so the bolt looks the same after a half
    // turn. They are listed in order around the edge.
    const engine::Outline bolt{{0.12f, 0.42f},   {-0.2f, -0.07f}, {-0.04f, -0.07f},
                               {-0.12f, -0.42f}, {0.2f, 0.07f},   {0.04f, 0.07f}};
    // The waist is only 0.37 wide here, but the bolt reaches 0.42 up and down to where the can
    // widens again, so it is set further out at 0.41.
    AddEmblems(mesh, bolt, 0.41f, 0.88f, Ink);
    AddCanEnds(mesh, 0.5f, 1.82f);
}

void Milkshake(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.36f, 0, color}, {0.56f, 1.1f}});
    // The cream starts at 1.06, below the cup's rim at 1.1, and so hides the edge. The straw
    // likewise starts inside the cream, at 1.45.
    Turn(mesh, {{0.56f, 1.06f, White},
                {0.63f, 1.08f},
                {0.63f, 1.18f},
                {0.53f, 1.2f},
                {0.44f, 1.38f},
                {0.24f, 1.5f},
                {0, 1.54f}});
    mesh.Tube({{0, 1.45f, 0}, {0.03f, 1.78f, 0}, {0.1f, 1.88f, 0}, {0.36f, 1.95f, 0}}, 0.065f).Paint(palette::Red);
    AddEmblems(mesh, outline::Heart(0.44f, 16), 0.49f, 0.6f, White);
}

void ConeFlask(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.6f, 0, color},
                {0.71f, 0.08f},
                {0.7f, 0.2f},
                {0.6f, 0.42f, White},
                {0.53f, 0.58f, color},
                {0.3f, 1.08f, Glass},
                {0.2f, 1.3f},
                {0.2f, 1.52f},
                {0.28f, 1.58f},
                {0, 1.58f}});
    AddCap(mesh, 0.19f, 1.75f, palette::Orange, 0.2f);
}

void BigBottle(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.42f, 0, color},
                {0.57f, 0.12f},
                {0.57f, 0.26f},
                {0.5f, 0.44f},
                {0.57f, 0.62f},
                {0.57f, 1.14f},
                {0.52f, 1.36f},
                {0.36f, 1.6f},
                {0.18f, 1.74f},
                {0.18f, 1.84f}});
    // The label is a separate band 0.01 outside the wall's 0.57, so the two surfaces do not
    // coincide and flicker.
    Turn(mesh, {{0.58f, 0.62f, Gold}, {0.58f, 0.7f, palette::Blue}, {0.58f, 1.06f, Gold}, {0.58f, 1.14f}});
    AddEmblems(mesh, outline::Star(8, 0.22f, 0.15f), 0.58f, 0.88f, White);
    AddCap(mesh, 0.23f, 2, palette::Blue);
}

void Jug(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.46f, 0, color},
                {0.58f, 0.1f},
                {0.6f, 0.3f, Cream},
                {0.6f, 0.72f, color},
                {0.58f, 0.9f},
                {0.44f, 1.14f},
                {0.24f, 1.28f},
                {0.22f, 1.48f}});
    // A torus lies flat at first, so it is stood upright and then moved. Its inner side, at x =
    // 0.2, disappears into the shoulder and the rest forms the handle.
    mesh.Torus(0.3f, 0.085f, 14, 6).Rotate({90, 0, 0}).Move({0.5f, 1.08f, 0}).Paint(color);
    AddEmblems(mesh, outline::Circle(0.17f, {}, Segments), 0.6f, 0.51f, palette::Green);
    AddCap(mesh, 0.29f, 1.62f, palette::Green, 0.2f);
}

void Keg(MeshBuilder& mesh, Color color) {
    Turn(mesh, {{0.54f, 0.1f, color},
                {0.64f, 0.3f, Metal},
                {0.68f, 0.42f, color},
                {0.72f, 0.72f},
                {0.68f, 1.02f, Metal},
                {0.64f, 1.14f, color},
                {0.54f, 1.37f}});
    AddEmblems(mesh, outline::Star(5, 0.26f, 0.12f), 0.71f, 0.72f, Gold);
    AddCanEnds(mesh, 0.54f, 1.55f);
}

void Decanter(MeshBuilder& mesh, Color color) {
    // Calls Lathe directly, not Turn, to get eight flat sides where the other drinks are round.
    mesh.Lathe({{0.3f, 0.14f, color}, {0.74f, 0.85f}, {0.52f, 1.2f}, {0.16f, 1.3f}}, 8).Facet();
    Turn(mesh, {{0.48f, 0, Gold}, {0.46f, 0.08f}, {0.3f, 0.18f}});
    Turn(mesh, {{0.26f, 1.26f, Gold}, {0.17f, 1.38f}, {0.17f, 1.56f}, {0.3f, 1.62f}, {0.32f, 1.74f}, {0, 1.7f}});
    for (const float turn : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}) {
        mesh.Cone(0.11f, 0.24f, 5).Move({0, 1.83f, -0.24f}).Rotate({0, turn, 0}).Paint(Gold);
    }
}

// The mesh and its material must exist before the icon, which is rendered from them. The surface
// colours are painted into the mesh, so the main material sets none; the liquid's material carries
// the plain colour.
DrinkModel Make(void (*shape)(MeshBuilder&, Color), Color color, float height, bool isBottle) {
    const auto mesh = engine::Mesh::Build([=](MeshBuilder& builder) {
        shape(builder, color);
        // The underside shows while the drink pours.
        builder.Cylinder(0.36f, 0.02f, 0, 12).Move({0, 0.01f, 0}).Paint(isBottle ? color : DarkMetal);
    });
    const auto material = engine::MakeMaterial({.gloss = 0.9f, .rim = 0.35f});
    return {mesh,   material, engine::Sprite::FromModel(mesh, {material}), engine::MakeMaterial({.color = color}),
            height, isBottle};
}

}  // namespace

const std::vector<DrinkModel>& DrinkModels() {
    constexpr bool Can = false;
    constexpr bool Bottle = true;
    // Built once, on the first call, so the reference stays valid afterwards. The order is the
    // order of levels, and SharePicture also picks drinks by index. For cans and capped bottles
    // the height repeats the number given to AddCanEnds or AddCap, so change both together.
    static const std::vector<DrinkModel> models{
        Make(SlimCan, palette::Red, 1.5f, Can),
        Make(FatCan, palette::Orange, 1.2f, Can),
        Make(LongNeck, Color::Hex(0x2FBF4A), 1.85f, Bottle),
        Make(RibbedBottle, palette::Blue, 1.75f, Bottle),
        Make(RoundFlask, palette::Purple, 1.72f, Bottle),
        Make(WaistedCan, Color::Hex(0xFFDD2E), 1.82f, Can),
        Make(Milkshake, Color::Hex(0xFF8FC7), 1.6f, Can),
        Make(ConeFlask, Color::Hex(0x1FD6C9), 1.75f, Bottle),
        Make(BigBottle, Color::Hex(0x8A4B2D), 2, Bottle),
        Make(Jug, Color::Hex(0xB4E82E), 1.62f, Bottle),
        Make(Keg, Color::Hex(0x4348D8), 1.55f, Can),
        Make(Decanter, Color::Hex(0xE936C8), 1.8f, Bottle),
    };
    return models;
}

}  // namespace content
