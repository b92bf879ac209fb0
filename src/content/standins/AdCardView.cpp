/*
 * Mirrors the state of the local ad service, which it asks anew in each update. OnUpdate shows or
 * hides the screen, calls Open once for a new card, and lets Follow bring the countdown, texts and
 * buttons up to date. The buttons merely tell the service; the screen goes when a later update
 * finds no card. `shownNumber` against the service's card count tells a new card from the one
 * already open. Build must come first, since the update uses the parts it makes.
 */
#include "content/standins/AdCardView.h"

#include <cmath>

#include "content/SharedEffects.h"
#include "content/kit/Panels.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "platform/local/StandIns.h"

namespace content {
namespace {

struct Motif {
    const char* icon;
    const char* slogan;
    Color color;
};

constexpr Motif Motifs[] = {
    {"drink", "STAY FIZZY!", Color::Hex(0x7444D6)},
    {"balloon", "AIM HIGH!", Color::Hex(0x1F7FE0)},
    {"chest", "TREAT YOURSELF!", Color::Hex(0xD9418C)},
};

// The swing to either side, so the picture moves between -16 and 16 around its place.
constexpr float BobHeight = 16;
constexpr float BobDegrees = 6;

}  // namespace

void AdCardView::Build() {
    screen = kit::Hidden(kit::Group(Object(), "Screen"));
    // An ad comes up in the middle of play: all that it shows has its pixels beforehand, so its first frames are quick.
    screen->Add<engine::CanvasGroup>().SetPreparedWhileHidden(true);
    background = kit::Backdrop(*screen);
    BuildPicture();
    BuildCountdown();
    BuildButtons();
    // The first card is number 1, so its motif is in place before any ad comes up.
    ShowMotif(1);
}

void AdCardView::BuildPicture() {
    kit::Rays(*screen, {0, 130}, 1000, palette::White.WithAlpha(0.22f));
    // The picture has a group of its own because Follow sets its position outright. The group
    // holds the place on the screen, and the bobbing is relative to it.
    picture = kit::Icon(kit::Group(*screen, "Picture", {0, 130}), {}, 380);
    slogan = kit::Label(*screen, {0, -150}, {640, 110}, "", {.size = 84, .color = palette::Gold});

    auto& tag = kit::Pill(*screen, {140, -70, anchor::TopLeft}, {230, 56});
    kit::Label(tag, {}, {200, 44}, "Advertisement", {.size = 28});
}

void AdCardView::BuildCountdown() {
    status = kit::Label(*screen, {0, -250}, {640, 60}, "", {.size = 38});

    countdown = kit::Group(*screen, "Countdown", {0, -410});
    // Dark disc, gold disc and smaller dark disc lie on each other, which leaves a gold ring (144
    // - 108) / 2 = 18 wide. The order of these calls is the order of the layers.
    kit::Pill(*countdown, {}, Vector2(160), palette::Ink);
    progress = kit::Icon(*countdown, {}, 144, "circle", palette::Gold);
    progress->SetFill(engine::Image::FillMethod::Radial, engine::Image::FillOrigin::Top);
    kit::Pill(*countdown, {}, Vector2(108), palette::Ink);
    secondsLeft = kit::Label(*countdown, {}, {90, 90}, "", {.size = 68});
}

void AdCardView::BuildButtons() {
    closeButton = kit::CloseButton(*screen, "CloseAd", {-70, -70, anchor::TopRight});
    // This button, the next one and the countdown share one place. Follow shows one of the three
    // at a time.
    collectButton = kit::Button(*screen, "CollectReward", {0, -410}, {420, 130}, palette::Green, "COLLECT");
    continueButton = kit::Button(*screen, "LeaveAd", {0, -410}, {420, 130}, palette::Green, "CONTINUE");
    // All three ways out make the same call; whether a reward is due is not decided here.
    for (const auto& button : {closeButton, collectButton, continueButton}) {
        button->onClicked.Add(*this, [] { platform::Local().ads.CloseCard(); });
    }

    // A tap on the advertised thing counts as a click on the ad; a real one would open its store page.
    auto& pictureButton = kit::BareButton(*screen, "AdPicture", {0, 130}, Vector2(460));
    pictureButton.onClicked.Add(*this, [] { platform::Local().ads.ClickCard(); });
}

void AdCardView::OnUpdate() {
    const auto& ads = platform::Local().ads;
    // A hurried second tap on the way out of an ad must not press what the card uncovers.
    const bool isShownCardGone = !ads.Card() || shownNumber != ads.told.cardCount;
    // Must run before the screen is switched off below, while `IsActive` still tells that a card
    // was showing. After card 3 has gone, motif 4 is put in place for the next one.
    if (screen->IsActive() && isShownCardGone) {
        engine::EventSystem::Current().HoldPresses();
        ShowMotif(ads.told.cardCount + 1);
    }
    screen->SetActive(ads.Card().has_value());
    if (!ads.Card()) return;

    // True for the first update of a card; Open then stores the number, so the entrance plays
    // once.
    if (shownNumber != ads.told.cardCount) Open(ads.told.cardCount);
    Follow(*ads.Card());
}

void AdCardView::Open(int number) {
    shownNumber = number;
    // An ad hides the whole game, the fireworks too.
    EndFireworks();
    ShowMotif(number);

    picture->Object().SetLocalScale(0.3f);
    // Unscaled, so that the picture pops up even while the game's time stands still.
    tween::Scale(picture->Object(), 1, 0.45f).SetEase(Ease::OutBack).Unscaled();
}

void AdCardView::ShowMotif(int number) {
    // Numbers start at 1 and go round the three motifs: 1 gives index 0, 3 gives 2, and 4 gives 0
    // again.
    const auto& motif = Motifs[(number - 1) % std::size(Motifs)];
    background->SetColor(motif.color);
    picture->SetSprite(engine::Sprite::Named(motif.icon));
    slogan->SetText(motif.slogan);
}

void AdCardView::Follow(const platform::AdCard& card) {
    const bool isWatched = card.IsWatched();
    closeButton->Object().SetActive(card.CanClose());
    collectButton->Object().SetActive(isWatched && card.isRewarded);
    continueButton->Object().SetActive(isWatched && !card.isRewarded);

    countdown->SetActive(!isWatched);
    // Fills up as time runs out: with 2 of 5 seconds left it is 0.6. The duration must not be 0.
    progress->SetFillAmount(1 - card.secondsLeft / card.duration);
    // Rounded up, so 4.2 reads as 5, and 0 appears when the time is really over.
    secondsLeft->SetText(fmt::format("{}", std::ceil(card.secondsLeft)));
    if (card.isRewarded) {
        status->SetText(isWatched ? "Your reward is ready!" : "Watch to the end for your reward");
    } else {
        status->SetText(isWatched ? "Thanks for watching!" : "The game goes on in a moment");
    }

    const double now = Time::UnscaledNow();
    // The two swings have different speeds, about 2.1 and 3.1 seconds a round, so the motion does
    // not look mechanical.
    picture->Rect().SetAnchoredPosition({0, BobHeight * std::sin(now * 3)});
    picture->Object().SetLocalEuler({0, 0, BobDegrees * std::sin(now * 2)});
}

}  // namespace content
