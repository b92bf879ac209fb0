/*
 * Lays out the window for a completed level: a page with the reward and its arc of multipliers,
 * one with the leaderboard and one with the progress toward a theme. BuildCompletedWindow creates
 * the window first, since the page builders store their widgets in its fields and return their
 * groups to it. The code here only creates and connects the pieces; texts that are left empty are
 * reached through those fields.
 */
#include <cmath>

#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "foundation/currency/CurrencyView.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/completed/FillableReward.h"
#include "screens/completed/TapOnTimeView.h"
#include "screens/leaderboard/FakeLeaderboard.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace content {
namespace {

// The band of multipliers is a piece of a circle, and the arrow runs inside it.
constexpr float BandRadius = 520;
// Shares its centre with the band, so the arrow keeps a distance of 520 - 445 = 75 from it all
// along the arc.
constexpr float ArrowRadius = 445;
// Split evenly around the top, from -28 to 28 degrees.
constexpr float ArcDegrees = 56;
/// The segment's picture, which is a fifth of the band.
constexpr Vector2 SegmentSize{120, 104};
constexpr float SegmentShare = 0.2f;

/// Clockwise from the top; the band's middle is at the origin.
Vector2 OnArc(float radius, float degrees) {
    const float angle = glm::radians(degrees);
    // BandRadius is subtracted for any radius, which keeps all arcs around one centre. At 0
    // degrees the band gives (0, 0) and the arrow (0, -75); at 28 degrees the band gives about
    // (244, -61).
    return {radius * std::sin(angle), radius * std::cos(angle) - BandRadius};
}

Color ColorOf(int multiplier) {
    // The highest limit is tested first: 5 and more is orange, 3 and 4 are green, anything lower
    // is blue.
    if (multiplier >= 5) return palette::Orange;
    return multiplier >= 3 ? palette::Green : palette::Blue;
}

void AddSegment(RectObject& arc, const TapOnTimeView::MultiplierRange& range) {
    const float low = range.normalizedRange.x;
    const float high = range.normalizedRange.y;
    // Ranges go from 0 to 1 along the arc. One from 0 to 0.2 has its middle at 0.1, so it sits at
    // -0.4 * 56 = -22.4 degrees and keeps the full width of 120; a range twice as long is
    // stretched to 240.
    const float degrees = ((low + high) / 2 - 0.5f) * ArcDegrees;
    const auto place = OnArc(BandRadius, degrees);
    const Vector2 size{SegmentSize.x * (high - low) / SegmentShare, SegmentSize.y};

    auto& segment = kit::Picture(arc, place, size, engine::Sprite::Named("arc-segment"), ColorOf(range.multiplier));
    // Negated because degrees count clockwise here, while a positive turn around z is
    // counterclockwise.
    segment.Object().SetLocalEuler({0, 0, -degrees});
    // A child of the arc, not of the segment, so the number stays upright.
    kit::Label(arc, place + Vector2(0, 3), {84, 60}, "x" + std::to_string(range.multiplier), {44});
}

TapOnTimeView& BuildMultiplierArc(const Stage& stage, kit::Parent page) {
    auto& arc = kit::Group(page, "MultiplierArc", {0, -112});
    auto& view = arc.Add<TapOnTimeView>();
    // Has to come before the loop, which makes one segment for each multiplier that the view
    // holds.
    stage.config.Read("TapOnTimeView", view);

    for (const auto& range : view.multipliers) AddSegment(arc, range);
    const auto start = OnArc(ArrowRadius, -ArcDegrees / 2);
    view.arcStart = kit::Group(arc, "ArcStart", start);
    view.arcStop = kit::Group(arc, "ArcStop", OnArc(ArrowRadius, ArcDegrees / 2));
    view.arrow = kit::Icon(arc, start, 76, "pointer");
    return view;
}

engine::CanvasGroup& BuildRewardPage(const Stage& stage, CompletedWindow& window) {
    auto& page = kit::Page(window, "RewardPage");
    kit::Rays(page, {0, 130}, 700);
    window.rewardView = kit::Amount(page, {0, 140}, {460, 140}, "coin");
    window.rewardViewGems = kit::Amount(page, {0, 12}, {200, 80}, "gem");
    window.tapOnTimeView = BuildMultiplierArc(stage, page);

    auto& claim = kit::VideoButton(page, "ClaimMultiplied", {0, -335}, {440, 136}, "Claim");
    claim.SetId(RewardedVideoId::EndLevelMultiplier);
    window.multiRewardButton = claim;
    // The button's text is handed over on its own, so the window can change it.
    window.multiRewardButtonMultiplier = claim.text;
    window.nextButton = kit::Button(page, "Next", {0, -487}, {262, 102}, palette::Green, "NEXT");
    return page;
}

engine::CanvasGroup& BuildLeaderboardPage(const Stage& stage, CompletedWindow& window) {
    auto& page = kit::Page(window, "LeaderboardPage");
    auto& panel = kit::Panel(page, {620, 640}, "", palette::Red, {0, -90});
    kit::Icon(panel, {-170, 258}, 76, "trophy");
    kit::Label(panel, {40, 256}, {330, 60}, "LEADERBOARD", {44, palette::Ink});
    window.fakeLeaderboard = BuildLeaderboard(stage, panel);
    return page;
}

void BuildThemePicture(FillableReward& reward, RectObject& panel) {
    auto& frame = kit::Group(panel, "ThemePicture", {-115, 35}, {280, 280});
    auto& picture = kit::Group(frame, "Fitted");
    reward.aspectRatioFitter = picture.Add<engine::AspectFitter>();

    // Both layers show the same picture under one fitter, so they cover each other exactly. The
    // tinted one is added first, and the full one over it is revealed from the bottom up.
    const auto addLayer = [&picture](const std::string& name) -> engine::Image& {
        return kit::Group(picture, name).Add<engine::Image>(engine::Sprite::Named("theme"));
    };
    reward.imageBg = addLayer("Empty");
    reward.imageBg->SetColor(palette::Locked.WithAlpha(0.45f));
    reward.imageFill = addLayer("Full");
    reward.imageFill->SetFill(engine::Image::FillMethod::Vertical, engine::Image::FillOrigin::Bottom);
}

engine::CanvasGroup& BuildThemePage(CompletedWindow& window) {
    auto& page = kit::Page(window, "ThemePage");
    auto& reward = page.Object().Add<FillableReward>();
    window.fillableReward = reward;

    auto& panel = kit::Panel(page, {620, 540}, "", palette::Red, {0, -30});
    kit::Label(panel, {0, 215}, {500, 60}, "NEW THEME", {44, palette::Ink});
    BuildThemePicture(reward, panel);
    reward.progressText = kit::Label(panel, {155, 35}, {230, 110}, "", {84, palette::Gold});

    // These stand where the next page has no button, so that a double tap starts no video and takes no reward.
    reward.okButton = kit::Button(panel, "ThemeOk", {0, -178}, {262, 102}, palette::Green, "OK");
    // The lower edge is at -30 - 178 - 55 = -263 in the page, just above the top of the claim
    // button at -335 + 68 = -267. Moving or enlarging either can make them overlap. OK reaches
    // across both GET and SKIP, so it is an alternative to that pair.
    reward.getButton = kit::VideoButton(panel, "GetTheme", {125, -178}, {290, 110}, "GET");
    reward.skipButton = kit::Button(panel, "SkipTheme", {-160, -178}, {220, 102}, palette::Blue, "SKIP");
    return page;
}

void BuildTitle(CompletedWindow& window) {
    // The ribbon's own text stays empty and its parent object is taken instead, so that two
    // separate lines can be placed on it.
    auto& ribbon = *kit::Ribbon(window, {0, 362}, {545, 156}, "").Object().Parent();
    window.levelText = kit::Label(ribbon, {0, 28}, {480, 76}, "", {62});
    kit::Label(ribbon, {0, -30}, {480, 56}, "COMPLETED!", {42, palette::Gold});
}

}  // namespace

void BuildCompletedWindow(const Stage& stage) {
    auto& window = kit::Window<CompletedWindow>(stage, "CompletedWindow");
    // The list is evaluated from left to right, so the pages are created in the order of their
    // places in groups: reward 0, leaderboard 1, theme 2. The title belongs to the window itself
    // and to none of them.
    window.groups = {BuildRewardPage(stage, window), BuildLeaderboardPage(stage, window), BuildThemePage(window)};
    BuildTitle(window);
}

}  // namespace content
