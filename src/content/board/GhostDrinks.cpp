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

GhostDrinkAd& BuildGhost(SceneObject& root, const engine::MaterialPtr& material) {
    auto& ghost = root.Add<GhostDrinkAd>();
    ghost.ghostMaterial = material;
    ghost.canvas = AddBillboard(root, "Offer", {0, 2.1f, 0}, {96, 96});

    auto& button = kit::BareButton<HyperCasualButtonRewardedVideo>(*ghost.canvas, "GhostDrink", {}, {96, 96});
    kit::Pill(button, {}, {96, 96}, palette::Ink);
    ghost.cooldownFill = kit::Icon(button, {}, 88, "circle", palette::Gold);
    ghost.cooldownFill->SetFill(engine::Image::FillMethod::Radial, engine::Image::FillOrigin::Top, false);
    kit::SetTinted(button, kit::Ball(button, {}, 74, palette::Purple));
    auto& icons = kit::Group(button, "Icons", {});
    button.videoIcon = kit::Icon(icons, {}, 48, "video");
    button.loader = kit::Hidden(kit::Icon(icons, {}, 48, "loader"));
    button.arrowIcon = kit::Hidden(kit::Icon(icons, {}, 48, "check"));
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
