// The templates of the drinks and the boxes.
#include "content/board/BoardParts.h"
#include "content/kit/Basics.h"
#include "content/models/Catalogue.h"
#include "content/models/Drinks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "merge/items/BoxMergable.h"
#include "merge/items/Drink.h"

namespace content {
namespace {

/// Small enough, with the pick's own radius, that a drink never takes a press meant for the one behind it.
constexpr float PickRadius = 0.5f;
// With the radius of 0.5, the pick sphere reaches from 0.2 to 1.2 above the item's foot.
constexpr float PickHeight = 0.7f;

constexpr float BoxSize = 1.25f;

// The badge is a coloured disc of 39 on a dark one of 46, which leaves a dark rim of 3.5 units.
// The returned label reads "1" until somebody sets it.
engine::Label& AddLevelBadge(SceneObject& item, Color color) {
    auto& badge = AddBillboard(item, "LevelBadge", {0.58f, 0.22f, -0.45f}, {46, 46});
    kit::Pill(badge, {}, {46, 46}, palette::Ink);
    kit::Pill(badge, {}, {39, 39}, color);
    return kit::Label(badge, {}, {34, 36}, "1", {.size = 31, .color = palette::Ink});
}

// Sets up what drinks and boxes have in common. The layer must stay MergeItemsLayer, because
// BuildBoard gives the merge system a mask made from that same number.
void SetUpItem(Item& item, const engine::MeshPtr& mesh, const engine::MaterialPtr& material, Color badgeColor) {
    auto& root = item.Object();
    root.layer = MergeItemsLayer;
    item.collider = root.Add<engine::SphereCollider>(PickRadius);
    item.collider->center = {0, PickHeight, 0};
    item.model = root.AddChild("Model").Add<engine::MeshRenderer>(mesh, material);
    item.model->castsShadow = true;
    item.levelText = AddLevelBadge(root, badgeColor);
}

// The icon mirrors the level badge on the drink's other side and starts out hidden.
engine::SpriteRenderer& AddUpgradeIcon(SceneObject& drink) {
    auto& icon = kit::Hidden(drink.AddChild("UpgradeIcon", {-0.58f, 0.25f, -0.45f}))
                     .Add<engine::SpriteRenderer>(engine::Sprite::Named("upgrade"), Vector2(0.7f));
    icon.facesCamera = true;
    icon.isAlwaysOnTop = true;
    return icon;
}

/// It leaves the mouth along the drink's axis, which a hole aims at itself.
engine::ParticleSettings Stream(Color color) {
    // A drop flies 4.6 * 0.34 = 1.6 to 5.2 * 0.42 = 2.2 units before gravity bends its way. At 70
    // drops a second, no more than about 30 are alive at once.
    return {.rate = 70,
            .isLooping = true,
            .shape = engine::EmitterShape::Cone(4, 0.04f),
            .lifetime = {0.34f, 0.42f},
            .startSpeed = {4.6f, 5.2f},
            .startSize = {0.24f, 0.34f},
            .startColor = {color, engine::Lerp(color, palette::White, 0.3f)},
            .gravity = 9,
            .stretch = 0.05f};
}

Drink& BuildDrink(SceneObject& root, const DrinkModel& model, int id) {
    auto& drink = root.Add<Drink>();
    SetUpItem(drink, model.mesh, model.material, palette::White);
    drink.id = id;
    drink.sprite = model.icon;
    drink.material = model.liquid;
    drink.drinkType = model.isBottle ? Drink::Type::Bottle : Drink::Type::Can;
    drink.upgradeIcon = AddUpgradeIcon(root);
    // The stream starts at the top of this model's own height and takes its colour from the same
    // liquid material that the drink carries.
    drink.liquidPs =
        root.AddChild("Liquid", {0, model.height, 0}).Add<engine::ParticleSystem>(Stream(model.liquid->color));
    return drink;
}

/// The crate of the rows, standing on the board.
engine::MeshPtr StandingCrate() {
    return engine::Mesh::Build([crate = CrateModel().mesh](engine::MeshBuilder& mesh) {
        const auto& bounds = crate->GetBounds();
        // The crate's lowest point is brought to zero first, so that scaling leaves it on the
        // ground. A crate from -0.5 to 0.5 moves to 0 to 1, then grows to 0 to 1.25.
        mesh.Add(*crate).Move({0, -bounds.min.y, 0}).Scale(BoxSize / bounds.Size().y);
    });
}

}  // namespace

MergeSystemData DrinkTemplates() {
    MergeSystemData data;
    for (const auto& model : DrinkModels()) {
        // The id is taken before the template is appended, so ids follow the order of DrinkModels
        // and start at 1. Inserting a model in the middle shifts the ids of those after it.
        const int id = data.Count() + 1;
        // The builder runs after this loop has ended, so it holds its own copies of the model and
        // the id.
        data.itemPrefabs.emplace_back(fmt::format("Drink{}", id),
                                      [model, id](SceneObject& root) -> Item& { return BuildDrink(root, model, id); });
    }
    return data;
}

MergeSystemData BoxTemplates() {
    MergeSystemData data;
    // The crate's mesh is built once, when the template is made, and each box built from it shares
    // that mesh.
    data.itemPrefabs.emplace_back("Box", [mesh = StandingCrate()](SceneObject& root) -> Item& {
        auto& box = root.Add<BoxMergable>();
        SetUpItem(box, mesh, CrateModel().material, palette::Gold);
        box.id = 1;
        box.sprite = CrateModel().icon;
        return box;
    });
    return data;
}

}  // namespace content
