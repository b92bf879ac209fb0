// The six themes: each a sky, a ground colour and two kinds of prop that stand around the tray.
#include "content/kit/Palette.h"
#include "content/models/Scenery.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::MeshBuilder;

/// Stands on the origin. A tall one is about 2.4 high, a small one about 0.7.
using Prop = void (*)(MeshBuilder&);

constexpr Color Bark = Color::Hex(0x9A6238);
constexpr Color Leaf = Color::Hex(0x35B34A);
constexpr Color Pink = Color::Hex(0xFF7DBB);

void AddTrunk(MeshBuilder& mesh, float radius, float height, Color color) {
    // Raised by half its height because a cylinder is centred on its origin; the foot then stands
    // at y = 0.
    mesh.Cylinder(radius, height, 0, 8).Move({0, height / 2, 0}).Paint(color);
}

void AddPetals(MeshBuilder& mesh, int tips, float radius, float y, Color color) {
    // The notches between the tips are at 0.4 of the radius, so petals of 0.45 have notches at
    // 0.18 before rounding. The shape is made upright and then tilted by 65 degrees; y is the
    // height of its centre.
    const auto shape = engine::outline::Rounded(engine::outline::Star(tips, radius, radius * 0.4f));
    mesh.Inflate(shape, 0.2f, 2).Rotate({65, 0, 15}).Move({0, y, 0}).Paint(color);
}

void Tree(MeshBuilder& mesh) {
    AddTrunk(mesh, 0.18f, 1.2f, Bark);
    mesh.Sphere(0.75f, 12).Move({0, 1.7f, 0}).Paint(Leaf);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Sphere(0.5f, 10).Move({side * 0.55f, 1.3f, -0.15f}).Paint(Color::Hex(0x4FCB52));
        // One fruit hangs at 1.98 and the other at 1.62. At z = -0.64 both sit about on the
        // surface of the crown, on the side of the camera.
        mesh.Sphere(0.11f, 6).Move({side * 0.35f, 1.8f + side * 0.18f, -0.64f}).Paint(palette::Red);
    }
}

void Daisy(MeshBuilder& mesh) {
    AddTrunk(mesh, 0.04f, 0.35f, Leaf);
    AddPetals(mesh, 6, 0.45f, 0.38f, palette::White);
    mesh.Sphere(0.13f, 8).Move({0, 0.46f, -0.04f}).Paint(palette::Gold);
}

void Palm(MeshBuilder& mesh) {
    // Three radii for the three points of the path, so the trunk grows thinner as it bends.
    mesh.Tube({{0, 0, 0}, {0.05f, 1, 0}, {0.3f, 2.1f, 0}}, {0.2f, 0.15f, 0.11f}).Paint(Bark);
    // The order of steps shapes the crown. Each ball is flattened into a leaf and pushed out by
    // 0.55, so that its inner end stays near the origin; then it droops and turns around that
    // origin, and only then is lifted to the top of the trunk.
    for (int i = 0; i < 6; ++i) {
        mesh.Sphere(0.6f, 8)
            .Scale({1, 0.12f, 0.36f})
            .Move({0.55f, 0, 0})
            .Rotate({0, 60.0f * static_cast<float>(i), -22})
            .Move({0.3f, 2.2f, 0})
            .Paint(Leaf);
    }
}

void Starfish(MeshBuilder& mesh) {
    AddPetals(mesh, 5, 0.6f, 0.22f, Color::Hex(0xFF7A59));
}

void LollipopTree(MeshBuilder& mesh) {
    AddTrunk(mesh, 0.08f, 1.4f, palette::White);
    // Painted before it is moved, so the stripes are measured from the ball's own centre. The sine
    // repeats every 2 pi / 9 = 0.7 in height, which makes stripes about 0.35 high, slanted by the
    // share of x.
    mesh.Sphere(0.7f, 18)
        .Paint(palette::Red)
        .PaintWhere(palette::White, [](Vector3 p) { return std::sin((p.y + p.x * 0.5f) * 9); })
        .Move({0, 1.8f, 0});
}

void Gumdrop(MeshBuilder& mesh) {
    mesh.Lathe({{0.42f, 0}, {0.36f, 0.35f}, {0.22f, 0.58f}, {0, 0.65f}}, 12).Paint(Color::Hex(0x5FE8C0));
}

void SnowyFir(MeshBuilder& mesh) {
    AddTrunk(mesh, 0.15f, 0.6f, Bark);
    // Tiers shrink from 0.9 to 0.68 and 0.46 while they rise by 0.55 each. The snow is painted
    // before the move, so -0.2 is counted from the cone's own origin; after the move every tier
    // would lie above it and turn white.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        mesh.Cone(0.9f - tier * 0.22f, 1, 10)
            .Paint(Color::Hex(0x1F9478))
            .PaintWhere(palette::White, [](Vector3 p) { return p.y + 0.2f; })
            .Move({0, 0.9f + tier * 0.55f, 0});
    }
}

void Snowman(MeshBuilder& mesh) {
    // The balls are not painted and keep the builder's own colour. The lower one sinks 0.06 into
    // the ground, and the scarf at 0.62 hides where the two meet.
    mesh.Sphere(0.36f, 10).Move({0, 0.3f, 0});
    mesh.Sphere(0.25f, 10).Move({0, 0.8f, 0});
    mesh.Torus(0.22f, 0.07f, 10, 5).Move({0, 0.62f, 0}).Paint(palette::Red);
    mesh.Cone(0.06f, 0.26f, 6).Rotate({-90, 0, 0}).Move({0, 0.82f, -0.35f}).Paint(palette::Orange);
    mesh.Cylinder(0.15f, 0.22f, 0, 8).Move({0, 1.12f, 0.03f}).Paint(palette::Ink);
}

void Cactus(MeshBuilder& mesh) {
    constexpr Color Skin = Color::Hex(0x3FA65B);
    mesh.Lathe({{0.3f, 0}, {0.32f, 1.9f}, {0.22f, 2.15f}, {0, 2.25f}}, 10).Paint(Skin);
    for (const float side : {-1.0f, 1.0f}) {
        // Puts one arm at 1.2 and the other at 0.8. Both tubes start on the axis, so their open
        // ends are hidden inside the trunk.
        const float y = 1 + side * 0.2f;
        mesh.Tube({{0, y, 0}, {side * 0.55f, y, 0}, {side * 0.7f, y + 0.2f, 0}, {side * 0.7f, y + 0.7f, 0}}, 0.17f)
            .Paint(Skin);
    }
    mesh.Sphere(0.14f, 6).Move({0, 2.3f, 0}).Paint(Pink);
}

void Rock(MeshBuilder& mesh) {
    // Reaches 0.36 up and down from a centre at 0.15, so 0.21 of it is below the ground and it
    // looks half buried.
    mesh.Sphere(0.45f, 6).Scale({1.2f, 0.8f, 1}).Facet().Move({0, 0.15f, 0}).Paint(Color::Hex(0xB8623F));
}

void Toadstool(MeshBuilder& mesh) {
    // Positive where both cosines are large and of the same sign, which gives round spots in a
    // staggered pattern, one of them at the very top, where the value is 1 - 0.45 = 0.55.
    const auto spots = [](Vector3 p) { return std::cos(p.x * 7) * std::cos(p.z * 7) - 0.45f; };
    AddTrunk(mesh, 0.24f, 1.4f, palette::Cream);
    mesh.Sphere(0.9f, 20).Scale({1, 0.55f, 1}).Paint(palette::Gem).PaintWhere(palette::White, spots).Move({0, 1.6f, 0});
}

void Crystal(MeshBuilder& mesh) {
    // The three pieces lean around the same origin without a move, so they fan out from one foot.
    for (const float lean : {-28.0f, 0.0f, 30.0f}) {
        mesh.Lathe({{0.1f, 0}, {0.17f, 0.6f}, {0, 0.85f}}, 5).Facet().Rotate({0, 0, lean}).Paint(Color::Hex(0x6FF3FF));
    }
}

struct Look {
    const char* name;
    Color sky;
    Color fog;
    // Used twice: for the ground's material in the game and for the patch of land in the icon.
    Color ground;
    Prop tall;
    Prop small;
};

// A theme's place in this list becomes its id in MakeThemes, from 0 for the first to 5 for the
// last. Inserting or reordering entries therefore changes ids.
constexpr std::array Looks{
    Look{"Meadow", Color::Hex(0x4FB6FF), Color::Hex(0xBFE6FF), Color::Hex(0x8FE36F), Tree, Daisy},
    Look{"Beach", Color::Hex(0x22C7E6), Color::Hex(0xBDF5F7), Color::Hex(0xFFD27A), Palm, Starfish},
    Look{"Candy land", Color::Hex(0xC58CFF), Color::Hex(0xF1D9FF), Color::Hex(0xFFA3D1), LollipopTree, Gumdrop},
    Look{"Snow", Color::Hex(0x7FA8E8), Color::Hex(0xDDEBFF), Color::Hex(0xEEF4FF), SnowyFir, Snowman},
    Look{"Sunset desert", Color::Hex(0xFF7E6B), Color::Hex(0xFFCFA8), Color::Hex(0xF59B4A), Cactus, Rock},
    Look{"Night", Color::Hex(0x1F1B63), Color::Hex(0x37307F), Color::Hex(0x4A52B8), Toadstool, Crystal},
};

void AddProp(MeshBuilder& mesh, Prop prop, Vector3 place, float scale) {
    // The group takes in all pieces that the prop adds, so they are scaled and moved as one. Props
    // stand on their origin, so scaling before the move keeps the foot at place.
    mesh.Group([&] { prop(mesh); }).Scale(scale).Move(place);
}

/// Only the strip behind the tray and the wedges beside it are ever in view.
engine::MeshPtr PropsMesh(const Look& look) {
    return engine::Mesh::Build([look](MeshBuilder& mesh) {
        constexpr float Y = scenery::GroundY;
        // Adding side to some positions keeps the two halves from being mirror images: the first
        // tall prop is at z = 3.3 on the right and 2.5 on the left. The tray's half width is 5.3,
        // so those at 6.1 and more stand beside it, and the pair near x = 3 stands behind it.
        for (const float side : {-1.0f, 1.0f}) {
            AddProp(mesh, look.tall, {side * 6.6f, Y, 2.9f + side * 0.4f}, 1.1f);
            AddProp(mesh, look.tall, {side * 9.4f, Y, 0.5f}, 1.3f);
            AddProp(mesh, look.small, {side * 6.3f, Y, -0.2f + side * 0.6f}, 1);
            AddProp(mesh, look.small, {side * 6.1f, Y, -3.4f - side * 0.8f}, 0.8f);
            AddProp(mesh, look.small, {side * 3.1f + 0.2f, Y, 3.3f}, 0.85f);
        }
    });
}

engine::SpritePtr Icon(const Look& look) {
    return engine::Sprite::FromModel(engine::Mesh::Build([look](MeshBuilder& mesh) {
        // A round, glossy globe of the theme's sky behind the scene, flattened so that it stays behind the props.
        mesh.Sphere(1.75f, 48).Scale({1, 1, 0.4f}).Move({0, 1.15f, 1.6f}).Paint(look.sky);
        // The land is a flattened ball whose top is at 0.2. The props' feet at 0.1 and 0.08 are
        // slightly inside it, so neither floats.
        mesh.Sphere(1).Scale({1.7f, 0.45f, 1.2f}).Move({0, -0.25f, 0}).Paint(look.ground);
        AddProp(mesh, look.tall, {-0.35f, 0.1f, 0}, 1);
        AddProp(mesh, look.small, {0.85f, 0.08f, -0.45f}, 1);
    }));
}

}  // namespace

std::vector<ColorTheme> MakeThemes() {
    std::vector<ColorTheme> themes;
    for (const auto& look : Looks) {
        // The mesh is built once here and held by the function, so each use of the prefab adds a
        // renderer for the same mesh.
        const auto addProps = [mesh = PropsMesh(look)](SceneObject& root) -> Component& {
            return root.Add<engine::MeshRenderer>(mesh);
        };
        // The size is read before the new entry is added, so the first theme gets id 0.
        themes.push_back({
            .id = static_cast<int>(themes.size()),
            .fogColor = look.fog,
            .cameraColor = look.sky,
            .icon = Icon(look),
            .environment = Prefab<Component>(look.name, addProps),
            .environmentColor = engine::MakeMaterial({.color = look.ground, .gloss = 0, .rim = 0}),
        });
    }
    return themes;
}

}  // namespace content
