/*
 * Lays down the canvas in drawing order, since a later child covers an earlier one: the dimmer,
 * hidden at first, then the content group, the top layer, the two counters and last the layers of
 * flying icons. The UI component is handed the parts it works with, and each counter gets a
 * particle system that aims at its icon.
 */
#include "content/RootCanvas.h"

#include "content/kit/Kit.h"
#include "engine/canvas/Canvas.h"
#include "foundation/currency/CurrencyViewMono.h"
#include "ui/effects/AttractableParticleUI.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace content {
namespace {

using engine::Sprite;

AttractableParticleUI& BuildFlyingIcon(RectObject& root) {
    root.SetSize({68, 68}).Add<engine::Image>();
    return root.Add<AttractableParticleUI>();
}

// The layer is added after both counters, so icons in flight pass over them. Target and sprite
// both come from the counter, so what flies looks like what it lands on.
AttractableParticlesSystemUI& FlyToCounter(RectObject& canvas, const CurrencyView& counter) {
    auto& layer = kit::Group(canvas, counter.Object().Name() + "Particles");
    auto& system = layer.Add<AttractableParticlesSystemUI>();
    system.attractor = counter.Icon().Object();
    system.container = layer;
    system.particlePrefab = {"FlyingIcon", BuildFlyingIcon};
    system.sprites = {counter.Icon().GetSprite()};
    system.splashRadius = 130;
    return system;
}

}  // namespace

void BuildRootCanvas(const Stage& stage) {
    engine::Label::SetSpriteSheet(
        {Sprite::Named("coin"), Sprite::Named("video"), Sprite::Named("gem"), Sprite::Named("experience")});

    auto& canvas = stage.root.AddRect("Canvas", {}, engine::Canvas::ScreenSizeInUnits());
    const Ref screen(canvas.Add<engine::Canvas>());
    auto& ui = canvas.Add<UI>();
    ui.canvas = screen;
    ui.useDimmer = true;
    ui.backgroundDimmer = kit::Hidden(kit::Backdrop(canvas));
    ui.content = kit::Group(canvas, "Content");
    kit::Group(canvas, kit::TopLayerName);

    // Last, so that they stay in sight over every window and cover while rewards fly to them.
    const auto& gold = kit::Counter(canvas, {116, -54, anchor::TopLeft}, CurrencyId::Bills);
    const auto& gems = kit::Counter(canvas, {-116, -54, anchor::TopRight}, CurrencyId::Gems);
    ui.attractablePSGold = FlyToCounter(canvas, gold);
    ui.attractablePSGems = FlyToCounter(canvas, gems);
}

}  // namespace content
