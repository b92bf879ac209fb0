#include "content/board/GhostDrinks.h"

#include "content/board/BoardParts.h"
#include "content/kit/Kit.h"
#include "engine/render/Material.h"
#include "merge/MergeSystem.h"
#include "merge/ghost/DrinkAdProducer.h"
#include "merge/ghost/GhostDrinkAd.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace content {
namespace {

/// The offer stands low at the ghost's left, between its own badge and the badge of the drink at its left: any higher,
/// and it would hide the badge or the upgrade arrow of the drink in the row behind.
constexpr float OfferSize = 76;
constexpr Vector3 OfferAt{-0.47f, 0.15f, 0};

GhostDrinkAd& BuildGhost(SceneObject& root, const engine::MaterialPtr& material) {
    auto& ghost = root.Add<GhostDrinkAd>();
    ghost.ghostMaterial = material;
    ghost.canvas = AddBillboard(root, "Offer", OfferAt, Vector2(OfferSize));

    auto& button = kit::BareButton<HyperCasualButtonRewardedVideo>(*ghost.canvas, "GhostDrink", {}, Vector2(OfferSize));
    kit::Pill(button, {}, Vector2(OfferSize), palette::Ink);
    ghost.cooldownFill = kit::Icon(button, {}, OfferSize * 0.92f, "circle", palette::Gold);
    ghost.cooldownFill->SetFill(engine::Image::FillMethod::Radial, engine::Image::FillOrigin::Top, false);
    kit::SetTinted(button, kit::Ball(button, {}, OfferSize * 0.77f, palette::Purple));
    auto& icons = kit::Group(button, "Icons", {});
    const float iconSize = OfferSize / 2;
    button.videoIcon = kit::Icon(icons, {}, iconSize, "video");
    button.loader = kit::Hidden(kit::Icon(icons, {}, iconSize, "loader"));
    button.arrowIcon = kit::Hidden(kit::Icon(icons, {}, iconSize, "check"));
    ghost.videoButton = button;
    return ghost;
}

}  // namespace

std::vector<Ref<DrinkAdProducer>> AddDrinkAdProducers(const Stage& stage, SceneObject& layout) {
    const auto material = engine::MakeMaterial({.color = Color::Hex(0xE6F2FF, 0.5f), .gloss = 1, .rim = 1});

    auto& producer = layout.AddChild("DrinkAdProducer").Add<DrinkAdProducer>();
    stage.config.Read("DrinkAdProducer", producer);
    producer.mergeSystem = stage.Get<MergeSystem>();
    producer.ghostDrinkAdPrefab = {
        "GhostDrink", [material](SceneObject& root) -> GhostDrinkAd& { return BuildGhost(root, material); }};
    return {producer};
}

}  // namespace content
