/*
 * Gives the rating manager its config and the recipe for its popup. RatingPopup builds both faces
 * of the popup at once, the stars and the thanks, in groups at the same spot on the panel, and
 * stores them so that one can give way to the other.
 */
#include "content/meta/RateUs.h"

#include "content/kit/Kit.h"
#include "screens/rateus/RateUsManager.h"
#include "screens/rateus/RateUsPopup.h"
#include "screens/rateus/RateUsStar.h"

namespace content {
namespace {

constexpr int StarCount = 5;
constexpr float StarSize = 102;

RateUsStar& AddStar(RectObject& group, int number) {
    // The middle star sits at x = 0. Of five that is number 3, so star 1 is at -204 and star 5 at
    // 204, each touching the next.
    constexpr int MiddleStar = (StarCount + 1) / 2;
    const float x = static_cast<float>(number - MiddleStar) * StarSize;
    auto& button = kit::BareButton(group, "Star" + std::to_string(number), {x, -40}, Vector2(StarSize));
    auto& star = button.Object().Add<RateUsStar>();
    star.button = button;
    star.deselectedImage = kit::Icon(button, {}, StarSize, "star-empty");
    // Same size and place as the empty star but added later, so it covers that one while shown.
    star.selectedImage = kit::Icon(button, {}, StarSize, "star");
    return star;
}

RateUsPopup& RatingPopup(RectObject& root) {
    auto& popup = kit::Popup<RateUsPopup>(root);
    auto& panel = kit::Panel(root, {610, 540}, "RATE US", palette::Orange);
    popup.content = panel;
    popup.closeButton = kit::CloseButton(panel, "CloseRateUs");

    auto& stars = kit::Group(panel, "Stars", {0, 50});
    popup.starsGroup = stars;
    kit::Paragraph(stars, {0, 80}, {500, 110}, "Do you enjoy Brimo Merge?\nTap a star to rate it!", 36);
    // Numbers start at 1, so stars[i] is star i + 1.
    for (int number = 1; number <= StarCount; ++number) popup.stars.emplace_back(AddStar(stars, number));

    auto& thanks = kit::Group(panel, "ThankYou", {0, 50});
    popup.thankYouGroup = thanks;
    // Invisible at scale zero though still active, so that it can be brought in by scaling it up.
    thanks.SetLocalScale(Vector3(0));
    kit::Icon(thanks, {0, 55}, 160, "heart");
    kit::Label(thanks, {0, -70}, {500, 80}, "THANK YOU!", {60, palette::Gold});

    popup.sentButton = kit::Button(panel, "SendRating", {0, -160}, {320, 110}, palette::Green, "SEND");
    return popup;
}

}  // namespace

void BuildRateUs(const Stage& stage) {
    auto& config = stage.Add<RateUsManager>("RateUsManager").Config;
    stage.config.Read("RateUsConfig", config);
    config.PopupPrefab = Prefab<RateUsPopup>("RateUsPopup", RatingPopup);
}

}  // namespace content
