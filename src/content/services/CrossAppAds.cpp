/*
 * Builds the manager of the cross-app ads and the popup in which one app is revealed.
 * BuildCrossAppAds gives the manager its settings and the popup's builder, then links it to the ad
 * manager, which must already be on the stage. The popup gets two layouts, hidden and revealed,
 * stored as anchors for the icon and the titles. Those positions are written in panel units from
 * the centre and turned into anchors by small helpers, so they depend on the panel's size.
 */
#include "content/services/CrossAppAds.h"

#include "content/kit/Kit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectMask.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/VideoPlayer.h"
#include "services/ads/LevelPlayManager.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "services/crossapp/CrossAppAdsPopup.h"
#include "ui/animation/AttractAnimationScale.h"

namespace content {
namespace {

/// Its ribbon stays below the counters at the top of the screen.
constexpr Vector2 PanelSize{640, 940};
constexpr Vector2 PanelAt{0, -30};
constexpr float IconSize = 240;
constexpr Vector2 VideoSize{568, 320};
constexpr Vector2 ActionSize{420, 124};
constexpr float ActionY = -380;
/// Canvas units in the world, for the particles.
constexpr float Unit = engine::Canvas::WorldUnitsPerUnit;

/// The point of the panel at this position from its centre, as an anchor.
Vector2 AnchorAt(Vector2 position) {
    // The centre gives (0.5, 0.5), and {-160, 280} gives 0.5 - 160 / 640 = 0.25 across and 0.5 +
    // 280 / 940, about 0.8, up.
    return Vector2(0.5f) + position / PanelSize;
}

struct Box {
    Vector2 min, max;
};

/// The corners of a box of the panel, as anchors.
Box AnchorsOf(Vector2 centre, Vector2 size) {
    return {AnchorAt(centre - size / 2.0f), AnchorAt(centre + size / 2.0f)};
}

RectObject& Stretched(RectObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    // Zero offsets make the rectangle match its anchors exactly, so changing the anchors is enough
    // to move and resize it.
    return parent.AddRect(name).SetAnchors(anchorMin, anchorMax).SetOffsets({}, {});
}

engine::ParticleSettings Confetti() {
    // Lengths, speeds, gravity and sizes are multiplied by Unit because the particles live in the
    // world; spin and lifetime are no lengths and stay as they are. Unscaled time keeps the burst
    // moving while the game's time is stopped. A piece holds its full size for three quarters of
    // its life and then shrinks to nothing: one that lives 1.2 seconds starts to shrink at 0.9.
    return {.bursts = {{46}},
            .usesUnscaledTime = true,
            .shape = engine::EmitterShape::Sphere(60 * Unit),
            .lifetime = {0.8f, 1.3f},
            .startSpeed = {500 * Unit, 1100 * Unit},
            .startSize = {22 * Unit, 38 * Unit},
            .randomStartColor = engine::Gradient::Steps(
                {palette::Gold, palette::Red, palette::Green, palette::Blue, palette::Gem, palette::Orange}),
            .spin = {-400.0f, 400.0f},
            .gravity = 1400 * Unit,
            .drag = 2.2f,
            .sizeOverLife = {{0, 1}, {0.75f, 1}, {1, 0}},
            .sprite = engine::Sprite::Named("confetti"),
            .isOverInterface = true};
}

void BuildIconGroup(CrossAppAdsPopup& popup, RectObject& panel) {
    // The rays are wider than the room beside the revealed icon: they are cut inside the panel's outline and lip,
    // and lie under the ribbon and the close button.
    auto& area = Stretched(panel, "IconArea", {0, 0}, {1, 1}).SetOffsets({6, 18}, {-6, -6});
    area.Add<engine::RectMask>();
    area.SetSiblingIndex(0);

    const Vector2 size(IconSize);
    auto& group = kit::Group(area, "Icon", {}, size);
    popup.iconGroup = group;
    auto& pulse = group.Add<AttractAnimationScale>();
    pulse.autoPlay = false;
    pulse.scaleMultiplier = 1.06f;
    pulse.duration = 1.4f;

    // Made first, so that the rays and the glow lie behind both versions of the icon.
    auto& highlight = kit::Group(group, "Highlight", {}, Vector2(460));
    kit::Icon(highlight, {}, 460, "rays", palette::Gold.WithAlpha(0.45f));
    kit::Icon(highlight, {}, 330, "glow", palette::Gold.WithAlpha(0.8f));
    popup.highlight = highlight;

    auto& locked = kit::Group(group, "Locked", {}, size);
    kit::Card(locked, {}, size - Vector2(16), palette::Locked, 44);
    kit::Icon(locked, {0, 6}, 120, "lock");
    kit::Icon(locked, {76, 76}, 54, "sparkle", palette::Gold);
    kit::Icon(locked, {-80, -70}, 40, "sparkle", palette::Gold);
    popup.lockedIconGroup = locked;

    auto& unlocked = kit::Group(group, "Unlocked", {}, size);
    kit::Card(unlocked, {}, size, palette::White, 30);
    popup.icon = kit::Picture(unlocked, {}, size - Vector2(20), engine::Sprite::Named("gift"));
    popup.unlockedIconGroup = unlocked;

    auto& effect = group.AddChild("RevealEffect");
    popup.revealEffect = effect.Add<engine::ParticleSystem>(Confetti());

    const auto hidden = AnchorAt({0, 190});
    const auto revealed = AnchorAt({-160, 280});
    // One point serves as both the lower and the upper anchor, so the icon keeps its fixed size
    // and only its place changes, unlike the titles, whose box also gets narrower.
    popup.iconGroupHiddenAnchorMin = popup.iconGroupHiddenAnchorMax = hidden;
    popup.iconGroupRevealedAnchorMin = popup.iconGroupRevealedAnchorMax = revealed;
}

void BuildTitles(CrossAppAdsPopup& popup, RectObject& panel) {
    const auto hidden = AnchorsOf({0, -150}, {560, 230});
    // This box runs from x = -32 to 284 and starts at y = 165, which puts it to the right of the
    // icon and above the video's frame, whose top is at -40 + 344 / 2 = 132.
    const auto revealed = AnchorsOf({126, 280}, {316, 230});
    popup.titlesGroupHiddenAnchorMin = hidden.min;
    popup.titlesGroupHiddenAnchorMax = hidden.max;
    popup.titlesGroupRevealedAnchorMin = revealed.min;
    popup.titlesGroupRevealedAnchorMax = revealed.max;

    // Starts in the hidden layout. The two texts are anchored to fractions of this box, so they
    // follow when its width goes from 560 to 316.
    auto& titles = Stretched(panel, "Titles", hidden.min, hidden.max);
    popup.titlesGroup = titles;
    // The server's texts.
    auto& title = Stretched(titles, "Title", {0, 0.6f}, {1, 1});
    popup.title = kit::OutsideText(kit::AddLabel(title, "MYSTERY GAME", {52, palette::Ink}));
    auto& description = Stretched(titles, "Description", {0, 0}, {1, 0.58f});
    popup.description =
        kit::OutsideText(kit::AddLabel(description, "We picked a game for you.\nReveal it and take a look!",
                                       {32, palette::Ink, kit::Align::Center, true}));
}

void BuildVideo(CrossAppAdsPopup& popup, RectObject& panel) {
    auto& group = kit::Group(panel, "Video", {0, -40}, VideoSize + Vector2(24));
    popup.videoGroup = group.Add<engine::CanvasGroup>();
    kit::Card(group, {}, VideoSize + Vector2(24), palette::Ink, 26);
    kit::Icon(group, {}, 90, "video", palette::Locked);

    // Lies in front of the video icon and has no sprite of its own; the player gets it as its
    // target.
    auto& picture = kit::Picture(group, {}, VideoSize, nullptr);
    picture.SetPreserveAspect(true);
    auto& player = picture.Object().Add<platform::VideoPlayer>();
    player.target = picture;
    popup.videoPlayer = player;
}

CrossAppAdsPopup& Popup(RectObject& root) {
    auto& popup = kit::Popup<CrossAppAdsPopup>(root);
    auto& panel = kit::Panel(root, PanelSize, "NEW GAME", palette::Blue, PanelAt);
    popup.content = panel;
    popup.closeButton = kit::CloseButton(panel, "CloseCrossApp");

    // The video covers the icon's rays once the icon has moved up beside it.
    BuildIconGroup(popup, panel);
    BuildVideo(popup, panel);
    BuildTitles(popup, panel);

    // Both buttons take the same spot, so they serve in turn: showing the two at once would put
    // GET IT over REVEAL.
    popup.revealButton = kit::Button(panel, "RevealApp", {0, ActionY}, ActionSize, palette::Orange, "REVEAL");
    kit::AddShine(*popup.revealButton);
    popup.getButton = kit::Button(panel, "GetApp", {0, ActionY}, ActionSize, palette::Green, "GET IT");
    kit::AddShine(*popup.getButton);
    return popup;
}

}  // namespace

void BuildCrossAppAds(const Stage& stage) {
    auto& manager = stage.Add<CrossAppAdsManager>("CrossAppAdsManager");
    stage.config.Read("CrossAppAdsConfig", manager.config);
    manager.config.CrossAppAdsPopupPrefab = Prefab<CrossAppAdsPopup>("CrossAppAdsPopup", Popup);
    stage.Get<LevelPlayManager>().crossAppAdsManager = manager;
}

}  // namespace content
