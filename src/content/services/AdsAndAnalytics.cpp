/*
 * Sets up the analytics, the ad manager and three things on the top layer: a connection notice, an
 * ad-break cover and the banner strip. Notice and cover come from one template that provides a
 * canvas group and a backdrop, after which each adds its own panel. Both managers have their
 * settings read straight into them from the config. The ad manager has to exist before
 * BuildCrossAppAds runs, since that looks it up on the stage.
 */
#include "content/services/AdsAndAnalytics.h"

#include "content/kit/Kit.h"
#include "services/ads/AdBreakCover.h"
#include "services/ads/BannerUIHandler.h"
#include "services/ads/ConnectionDetector.h"
#include "services/ads/LevelPlayManager.h"
#include "services/ads/NoConnectionWindow.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/animation/RotatorZ.h"

namespace content {
namespace {

constexpr float BannerHeight = 100;

/// Over every window of the game; the counters stay in sight above it.
template <class T>
T& AddCover(const Stage& stage, const std::string& name) {
    // T needs a canvasGroup field. The group sits on the root, so it governs the backdrop and
    // everything added later as a whole.
    auto& root = kit::Group(kit::TopLayer(stage), name);
    auto& cover = root.Add<T>();
    cover.canvasGroup = root.Add<engine::CanvasGroup>();
    kit::Backdrop(root);
    return cover;
}

void BuildAdBreakCover(const Stage& stage) {
    auto& cover = AddCover<AdBreakCover>(stage, "AdBreakCover");
    stage.config.Read("AdBreakCover", cover);

    auto& panel = kit::Panel(cover, {560, 540}, "AD BREAK", palette::Blue);
    kit::Icon(panel, {0, 95}, 190, "drink");
    cover.progressBar = kit::Bar(panel, {0, -50}, {440, 44}, palette::Blue);
    cover.continueButton = kit::Button(panel, "Continue", {0, -165}, {360, 110}, palette::Green, "CONTINUE");
}

void BuildConnectionGate(const Stage& stage) {
    auto& notice = AddCover<NoConnectionWindow>(stage, "NoConnectionWindow");
    auto& panel = kit::Panel(notice, {600, 560}, "NO CONNECTION");
    kit::Icon(panel, {0, 95}, 200, "no-connection");
    kit::Paragraph(panel, {0, -80}, {520, 130},
                   "Check your internet connection. The game goes on as soon as you are back online.");
    kit::Icon(panel, {0, -200}, 72, "loader", palette::Blue).Object().Add<RotatorZ>().speed = -300;

    // The detector is an object of its own on the stage, so hiding the notice does not switch it
    // off.
    stage.AddConfigured<ConnectionDetector>("ConnectionDetector").window = notice;
}

void BuildBannerPlace(const Stage& stage) {
    auto& place = kit::TopLayer(stage).AddRect("BannerPlace", {}, {0, BannerHeight});
    // Anchored to both bottom corners with an extra width of 0, the strip spans the full width,
    // and the bottom pivot lets it rise 100 units from the edge.
    place.SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetPivot(anchor::Bottom);
    auto& strip = place.Add<engine::Image>();
    strip.SetColor(palette::Ink);
    // Touches on the strip stop here and do not reach what lies beneath.
    strip.SetRaycastTarget(true);
    place.Add<BannerUIHandler>();
}

}  // namespace

void BuildAdsAndAnalytics(const Stage& stage) {
    stage.config.Read("AnalyticsConfig", stage.Add<AnalyticsMediator>("AnalyticsMediator").config);
    stage.config.Read("AdsConfig", stage.Add<LevelPlayManager>("LevelPlayManager").config);

    BuildConnectionGate(stage);
    BuildAdBreakCover(stage);
    BuildBannerPlace(stage);
}

}  // namespace content
