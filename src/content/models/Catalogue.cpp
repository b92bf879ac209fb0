/*
 * Models the row objects, gifts and crate from code, with no asset files. A recipe is a function
 * that fills a mesh builder; the parametrised ones are closures, so one shape serves several
 * colours. Each recipe passes through one maker, which builds the mesh, adds the shared glossy
 * material and renders the icon from that same mesh. The accessors build their models on first use
 * and then hand out the same objects for the rest of the run.
 */
#include "content/models/Catalogue.h"

#include "content/kit/Palette.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;
using Kind = ObjectModel::Kind;
using Recipe = engine::Mesh::Recipe;
namespace outline = engine::outline;

constexpr Color Pink = Color::Hex(0xFF8FC7);
constexpr Color Mint = Color::Hex(0x5FE8C0);
constexpr Color Dough = Color::Hex(0xF2B45E);
constexpr Color Chocolate = Color::Hex(0x8A4B2D);
constexpr Color DeepGold = Color::Hex(0xF5A312);
// Tips a shape built lying flat, with its top along y, until that top looks towards negative z,
// still leaning 15 degrees short of face-on.
constexpr Vector3 FaceTheCamera{-75, 0, 0};

// `top` is the height of the balloon's lowest point; the string ends 0.68 below it.
void AddKnotAndString(MeshBuilder& mesh, Color color, float top) {
    mesh.Cone(0.13f, 0.2f, 6).Move({0, top - 0.04f, 0}).Paint(color);
    mesh.Tube({{0, top - 0.1f, 0}, {-0.09f, top - 0.3f, 0}, {0.05f, top - 0.5f, 0}, {0, top - 0.68f, 0}}, 0.028f, 3);
}

Recipe RoundBalloon(Color color) {
    return [=](MeshBuilder& mesh) {
        // Widens the upper half and narrows the lower one, while stretching the height. The
        // sphere's bottom at y = -0.7 lands on -0.7 * 1.22 + 0.1 = -0.754, which is why the knot
        // is hung at -0.76.
        const auto taper = [](Vector3 p) {
            return Vector3(p.x * (1 + p.y * 0.14f), p.y * 1.22f + 0.1f, p.z * (1 + p.y * 0.14f));
        };
        mesh.Sphere(0.7f, 18).Deform(taper).Paint(color);
        AddKnotAndString(mesh, color, -0.76f);
    };
}

Recipe ShapedBalloon(const engine::Outline& shape, Color color, float bottom) {
    // Capturing by value copies the outline too, although it came in by reference. The callers
    // pass temporaries, so a captured reference would dangle if the recipe ran later.
    return [=](MeshBuilder& mesh) {
        mesh.Inflate(shape, 0.8f).Paint(color);
        AddKnotAndString(mesh, color, bottom);
    };
}

Recipe WrappedSweet(Color color) {
    return [=](MeshBuilder& mesh) {
        // Positive over about 31% of each period, where the cosine exceeds 0.55, so the white
        // stripes are narrower than the coloured gaps. The y term slants them.
        const auto stripes = [](Vector3 p) { return std::cos((p.x + p.y * 0.35f) * 15) - 0.55f; };
        mesh.Group([&] {
                mesh.Sphere(0.5f, 18).Scale({1.15f, 1, 1}).Paint(color).PaintWhere(palette::White, stripes);
                for (const float side : {-1.0f, 1.0f}) {
                    // The quarter turn points each cone's tip at the sweet and its wide end
                    // outward, like twisted paper.
                    mesh.Cone(0.42f, 0.55f, 8)
                        .Scale({1, 1, 0.45f})
                        .Rotate({0, 0, side * 90})
                        .Move({side * 0.68f, 0, 0})
                        .Paint(engine::Lerp(color, palette::White, 0.3f));
                }
            })
            .Rotate({0, 0, 18});
    };
}

Recipe Coin(Color rim, Color face) {
    return [=](MeshBuilder& mesh) {
        // Both faces are struck alike, since a coin that turns in a window shows its back.
        mesh.Group([&] {
                // The profile runs from the axis below to the axis above, and each colour holds
                // from its point to the next. That is why the two halves list their colours in a
                // different order and still look the same: flat face, sloped rim, raised face,
                // outer rim. The turn then brings the lathe's axis from y to z.
                mesh.Lathe({{0, -0.06f, face},
                            {0.54f, -0.06f, rim},
                            {0.6f, -0.14f, face},
                            {0.72f, -0.12f, rim},
                            {0.76f, 0},
                            {0.72f, 0.12f, face},
                            {0.6f, 0.14f, rim},
                            {0.54f, 0.06f, face},
                            {0, 0.06f}})
                    .Rotate({-90, 0, 0});
                for (const float side : {-1.0f, 1.0f}) {
                    // The star at the back is turned by 180 degrees so that its front looks
                    // outward too. Both sit at 0.07, just above the flat faces at 0.06.
                    mesh.Inflate(outline::Star(5, 0.42f, 0.21f), 0.2f, 2)
                        .Rotate({0, side > 0 ? 180.0f : 0.0f, 0})
                        .Move({0, 0, side * 0.07f})
                        .Paint(rim);
                }
            })
            .Rotate({15, -12, 0});
    };
}

// `share` runs from 0 up to but not including 1, so on a ring the last sprinkle does not land on
// the first. A count of zero adds nothing and never divides.
void AddSprinkles(MeshBuilder& mesh, int count, const std::function<Vector3(float share)>& placeAt) {
    constexpr std::array Colors{palette::White, palette::Gold, palette::Blue, palette::Green};
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        mesh.Box({0.16f, 0.05f, 0.055f})
            .Rotate({0, share * 1730, 0})
            .Move(placeAt(share))
            .Paint(Colors[i % Colors.size()]);
    }
}

Vector3 Around(float share, float radius, float y) {
    return {std::cos(share * 2 * engine::Pi) * radius, y, std::sin(share * 2 * engine::Pi) * radius};
}

Recipe Doughnut(Color icing) {
    return [=](MeshBuilder& mesh) {
        // The icing's edge waves six times around the ring, between y = 0.01 and y = 0.11.
        const auto iced = [](Vector3 p) { return p.y - 0.06f + 0.05f * std::sin(std::atan2(p.z, p.x) * 6); };
        mesh.Group([&] {
                mesh.Torus(0.52f, 0.29f, 18, 8).Paint(Dough).PaintWhere(icing, iced);
                // 31.4 is about ten half turns, so with ten sprinkles the cosine alternates
                // between 1 and -1 and the radii between 0.61 and 0.43. Another count needs
                // another factor to keep this zigzag. The height of 0.28 is just under the top of
                // the ring's tube, at 0.29.
                AddSprinkles(mesh, 10,
                             [](float share) { return Around(share, 0.52f + 0.09f * std::cos(share * 31.4f), 0.28f); });
            })
            .Rotate(FaceTheCamera);
    };
}

void Lollipop(MeshBuilder& mesh) {
    // The angle's factor has to be a whole number: atan2 jumps by a full turn on the negative x
    // axis, and only whole multiples hide that seam. The distance term bends the three arms into a
    // spiral.
    const auto swirl = [](Vector3 p) { return std::sin(std::atan2(p.y, p.x) * 3 + std::hypot(p.x, p.y) * 6); };
    mesh.Group([&] {
            // Painted before it is moved, since the swirl is measured from the origin; after the
            // move its centre would sit off the sweet's.
            mesh.Inflate(outline::Circle(0.66f), 0.45f, 6)
                .Paint(palette::Red)
                .PaintWhere(palette::White, swirl)
                .Move({0, 0.22f, 0});
            mesh.Cylinder(0.06f, 0.8f, 0, 6).Move({0, -0.72f, 0}).Paint(palette::Cream);
        })
        .Rotate({10, 0, -14});
}

void Cupcake(MeshBuilder& mesh) {
    // Seven pleats on 28 sides give four sides to each. The shift of 0.8 keeps the sine away from
    // zero at quarter periods, so the corners there fall clearly on one colour or the other.
    const auto pleats = [](Vector3 p) { return std::sin(std::atan2(p.z, p.x) * 7 + 0.8f); };
    mesh.Lathe({{0, -0.75f}, {0.46f, -0.75f}, {0.66f, -0.1f}}, 28)
        .Paint(palette::Blue)
        .PaintWhere(Color::Hex(0x8FD0FF), pleats);
    // The icing starts at y = -0.14, a little below the cup's edge at -0.1, so no gap opens
    // between them.
    mesh.Lathe({{0.6f, -0.14f, Pink},
                {0.76f, 0},
                {0.7f, 0.16f},
                {0.52f, 0.22f, palette::Cream},
                {0.55f, 0.34f},
                {0.36f, 0.47f},
                {0.28f, 0.6f},
                {0, 0.68f}},
               16);
    mesh.Sphere(0.19f, 10).Move({0, 0.78f, 0}).Paint(palette::Red);
}

void IceCream(MeshBuilder& mesh) {
    mesh.Group([&] {
            mesh.Cone(0.46f, 1.1f, 12).Rotate({180, 0, 0}).Move({0, -0.52f, 0}).Paint(Dough);
            mesh.Torus(0.42f, 0.15f, 12, 6).Move({0, 0.06f, 0}).Paint(Mint);
            // Here the paint comes after the move, because the dip's edge is given in final
            // heights. It waves between 0.56 and 0.68 on a ball whose top is at 0.88.
            mesh.Sphere(0.52f, 14).Move({0, 0.36f, 0}).Paint(Mint).PaintWhere(Chocolate, [](Vector3 p) {
                return p.y - 0.62f + 0.06f * std::sin(p.x * 12);
            });
            mesh.Sphere(0.14f, 8).Move({0, 0.95f, 0}).Paint(palette::Red);
        })
        .Rotate({10, 0, 12});
}

void CandyCane(MeshBuilder& mesh) {
    std::vector<Vector3> spine;
    // The stem climbs from y = -0.95 to 0.25 at x = 0.3. The hook's first point, at angle 0, is
    // (0.3, 0.4), one more step of 0.15 straight up, so the two parts join without a kink.
    for (int i = 0; i < 9; ++i) spine.emplace_back(0.3f, -0.95f + 0.15f * static_cast<float>(i), 0);
    for (int i = 0; i <= 9; ++i) {
        // The last angle is 9 * 0.42 = 3.78 radians, some 217 degrees, so the hook passes the half
        // circle and curls back in.
        const float angle = static_cast<float>(i) * 0.42f;
        spine.emplace_back(0.38f * std::cos(angle) - 0.08f, 0.4f + 0.38f * std::sin(angle), 0);
    }
    mesh.Tube(spine, 0.17f)
        .PaintWhere(palette::Red, [](Vector3 p) { return std::sin((p.y + p.x * 0.8f) * 11); })
        .Rotate({0, 0, -15});
}

void Macaron(MeshBuilder& mesh) {
    constexpr Color Shell = Color::Hex(0xC39BFF);
    // A colour holds until the next one is given: cream fills only the narrow waist between -0.11
    // and 0.11, and the shell has to be named again above it.
    mesh.Lathe({{0, -0.5f, Shell},
                {0.5f, -0.44f},
                {0.76f, -0.26f},
                {0.78f, -0.12f},
                {0.68f, -0.11f, palette::Cream},
                {0.72f, 0},
                {0.68f, 0.11f, Shell},
                {0.78f, 0.12f},
                {0.76f, 0.26f},
                {0.5f, 0.44f},
                {0, 0.5f}},
               18)
        .Rotate({5, 0, 20});
}

void Jewel(MeshBuilder& mesh) {
    // Eight sides only, for a cut stone: a point at the bottom, the widest ring at y = 0.18 and a
    // flat top at 0.58.
    mesh.Lathe({{0, -0.8f, Color::Hex(0x2EC8FF)}, {0.8f, 0.18f, Color::Hex(0x8FE9FF)}, {0.48f, 0.58f}, {0, 0.58f}}, 8)
        .Facet()
        .Rotate({5, 0, 0});
}

void Bomb(MeshBuilder& mesh) {
    mesh.Group([&] {
            mesh.Sphere(0.68f, 18).Paint(Color::Hex(0x40386E)).PaintWhere(palette::Red, [](Vector3 p) {
                // Positive while y is within about 0.11 of the middle, which gives a level belt
                // around the ball.
                return 0.012f - p.y * p.y;
            });
            mesh.Cylinder(0.22f, 0.24f, 0.04f, 10).Move({0, 0.72f, 0}).Paint(palette::Locked);
            mesh.Tube({{0, 0.8f, 0}, {0.04f, 0.98f, 0}, {0.2f, 1.08f, 0}}, 0.045f, 4).Paint(Dough);
            mesh.Inflate(outline::Star(6, 0.24f, 0.11f), 0.12f, 2).Move({0.28f, 1.1f, 0}).Paint(palette::Gold);
        })
        .Rotate({0, 0, -22})
        .Move({0, -0.08f, 0});
}

void Rocket(MeshBuilder& mesh) {
    // Modelled upright with its nose along y, then tilted as a whole. The turn is about z, so the
    // porthole on the front stays in view.
    mesh.Group([&] {
            mesh.Lathe({{0, -0.6f},
                        {0.26f, -0.6f},
                        {0.38f, -0.25f},
                        {0.4f, 0.1f},
                        {0.33f, 0.45f, palette::Red},
                        {0.18f, 0.76f},
                        {0, 0.95f}},
                       14);
            mesh.Sphere(0.19f, 10).Scale({1, 1, 0.5f}).Move({0, 0.1f, -0.36f}).Paint(palette::Blue);
            mesh.Cone(0.2f, 0.45f, 8).Rotate({180, 0, 0}).Move({0, -0.82f, 0}).Paint(palette::Orange);
            for (const float side : {-1.0f, 1.0f}) {
                // Outlined for the right side and already at its distance from the axis, so
                // scaling x by -1 gives the left fin in its place.
                mesh.Extrude({{0.3f, -0.05f}, {0.66f, -0.45f}, {0.66f, -0.8f}, {0.24f, -0.55f}}, 0.1f)
                    .Scale({side, 1, 1})
                    .Paint(palette::Red);
            }
        })
        .Rotate({0, 0, -60});
}

void SmilingStar(MeshBuilder& mesh) {
    mesh.Inflate(outline::Rounded(outline::Star(5, 1.05f, 0.5f), 1, 0.15f), 0.55f).Paint(palette::Orange);
    // The eyes and the smile lie at about -0.27 in z, which is half of the body's thickness of
    // 0.55, so they sit at its front surface.
    for (const float side : {-1.0f, 1.0f})
        mesh.Sphere(0.08f, 8).Scale({1, 1.6f, 1}).Move({side * 0.18f, 0.1f, -0.26f}).Paint(palette::Ink);
    mesh.Tube({{-0.16f, -0.13f, -0.27f}, {0, -0.21f, -0.28f}, {0.16f, -0.13f, -0.27f}}, 0.035f, 4).Paint(palette::Ink);
}

Recipe Gift(Color paper, Color ribbon) {
    return [=](MeshBuilder& mesh) {
        mesh.Group([&] {
                mesh.RoundedBox({1.25f, 1.05f, 1.25f}, 0.07f, 1).Move({0, -0.22f, 0}).Paint(paper);
                mesh.RoundedBox({1.45f, 0.34f, 1.45f}, 0.08f, 1)
                    .Move({0, 0.38f, 0})
                    .Paint(engine::Lerp(paper, palette::White, 0.2f));
                for (const float turn : {0.0f, 90.0f}) {
                    // The ribbons are slightly larger than what they wrap, 1.29 against 1.25 here
                    // and 1.49 against 1.45 on the lid. With equal sizes the faces would share a
                    // plane and flicker. The second pass, turned by 90 degrees, completes the
                    // cross.
                    mesh.Box({0.28f, 1.05f, 1.29f}).Move({0, -0.23f, 0}).Rotate({0, turn, 0}).Paint(ribbon);
                    mesh.Box({0.28f, 0.37f, 1.49f}).Move({0, 0.38f, 0}).Rotate({0, turn, 0}).Paint(ribbon);
                }
                for (const float side : {-1.0f, 1.0f}) {
                    mesh.Sphere(0.2f, 10)
                        .Scale({1.7f, 1, 1})
                        .Rotate({0, 0, side * 25})
                        .Move({side * 0.32f, 0.78f, 0})
                        .Paint(ribbon);
                }
            })
            .Rotate({0, 12, 0});
    };
}

void Crate(MeshBuilder& mesh) {
    mesh.Group([&] {
            mesh.RoundedBox(Vector3(1.2f), 0.08f, 1).Paint(Color::Hex(0xE0A35C));
            // The band stands 0.015 proud of the crate on each side, for 1.23 against 1.2, and the
            // star is centred further out still, at 0.63.
            mesh.Box({0.3f, 1.23f, 1.23f}).Paint(palette::Cream);
            mesh.Inflate(outline::Star(5, 0.4f, 0.2f), 0.16f, 2).Move({0, 0, -0.63f}).Paint(palette::Blue);
        })
        .Rotate({0, -20, 6});
}

// `color` goes into the model as it is and does not tint the mesh, whose colours come from the
// recipe alone. The material is created on the first call and shared by all the models, so a
// change to it shows on every one. The mesh handle is needed twice, for the model and for its
// icon, so it must not be moved into the first.
ObjectModel Make(std::string name, Kind kind, Color color, Recipe recipe) {
    static const auto glossy = engine::MakeMaterial({.gloss = 0.85f, .rim = 0.35f});
    const auto mesh = engine::Mesh::Build(std::move(recipe));
    return {std::move(name), kind, color, mesh, glossy, engine::Sprite::FromModel(mesh, {glossy})};
}

}  // namespace

const std::vector<ObjectModel>& CatalogueModels() {
    // The place in this list is the opening order, so an entry inserted in the middle shifts all
    // that follow. The colour beside the kind may differ from the recipe's, as it does for the
    // blue balloon and both coins.
    static const std::vector<ObjectModel> models{
        Make("Red balloon", Kind::Balloon, palette::Red, RoundBalloon(palette::Red)),
        Make("Green sweet", Kind::Candy, palette::Green, WrappedSweet(palette::Green)),
        Make("Gold coin", Kind::Coin, palette::Gold, Coin(DeepGold, palette::Gold)),
        Make("Bomb", Kind::Bomb, palette::Orange, Bomb),
        Make("Pink doughnut", Kind::Candy, Pink, Doughnut(Pink)),
        Make("Yellow balloon", Kind::Balloon, palette::Gold, RoundBalloon(palette::Gold)),
        Make("Lollipop", Kind::Candy, palette::Red, Lollipop),
        Make("Rocket", Kind::Rocket, palette::Red, Rocket),
        Make("Heart balloon", Kind::Balloon, palette::Gem, ShapedBalloon(outline::Heart(1.65f), palette::Gem, -0.75f)),
        Make("Cupcake", Kind::Candy, Pink, Cupcake),
        Make("Purple sweet", Kind::Candy, palette::Purple, WrappedSweet(palette::Purple)),
        Make("Star", Kind::Star, palette::Orange, SmilingStar),
        Make("Ice cream", Kind::Candy, Mint, IceCream),
        Make("Blue balloon", Kind::Balloon, palette::Blue, RoundBalloon(Color::Hex(0x1F7BFF))),
        Make("Silver coin", Kind::Coin, palette::White, Coin(Color::Hex(0xA9B4D0), Color::Hex(0xE6ECFA))),
        Make("Candy cane", Kind::Candy, palette::Red, CandyCane),
        Make("Star balloon", Kind::Balloon, Mint,
             ShapedBalloon(outline::Rounded(outline::Star(5, 1, 0.58f)), Mint, -0.56f)),
        Make("Chocolate doughnut", Kind::Candy, Chocolate, Doughnut(Chocolate)),
        Make("Macaron", Kind::Candy, palette::Purple, Macaron),
        Make("Sugar jewel", Kind::Candy, palette::Blue, Jewel),
    };
    return models;
}

const ObjectModel& GiftModel() {
    // Kept out of the list above, so it takes no place in the opening order.
    static const auto model = Make("Gift", Kind::Other, palette::Red, Gift(palette::Red, palette::Gold));
    return model;
}

const ObjectModel& MultiplierGiftModel() {
    static const auto model = Make("Bonus gift", Kind::Other, palette::Purple, Gift(palette::Purple, palette::Gold));
    return model;
}

const ObjectModel& CrateModel() {
    static const auto model = Make("Box", Kind::Other, Dough, Crate);
    return model;
}

}  // namespace content
