/*
 * Shows delivered notifications on one card that waits hidden above the screen. Build makes the
 * card, OnWake subscribes Show to the deliveries, and each delivery replaces the texts and starts
 * the slide afresh, so the newest reminder takes the place of one still showing.
 */
#include "content/standins/ReminderToast.h"

#include "content/kit/Basics.h"
#include "platform/local/StandIns.h"

namespace content {
namespace {

constexpr Vector2 Size{680, 140};
// The card is 140 high, so with its middle at 90 it lies 20 above the screen's edge, and at -90 it
// hangs 20 below it.
constexpr float HiddenY = 90;
constexpr float ShownY = -90;
constexpr float SlideSeconds = 0.35f;
constexpr float StaySeconds = 4;

}  // namespace

void ReminderToast::Build() {
    toast = kit::Hidden(kit::Group(Object(), "Toast", {0, HiddenY, anchor::Top}, Size));
    kit::Card(*toast, {}, Size, palette::Cream, 34);
    kit::Icon(*toast, {75, 0, anchor::Left}, 96, "bell");
    title = kit::OutsideText(kit::Label(*toast, {55, 32}, {510, 46}, "", {36, palette::Ink, kit::Align::Left}));
    text = kit::OutsideText(kit::Label(*toast, {55, -24}, {510, 64}, "", {28, palette::Ink, kit::Align::Left, true}));
    text->SetAlpha(0.75f);
}

void ReminderToast::OnWake() {
    platform::Local().notifications.OnDelivered.Add(*this, &ReminderToast::Show);
}

void ReminderToast::Show(const platform::Notification& notification) {
    title->SetText(notification.title);
    text->SetText(notification.text);
    toast->SetActive(true);

    // By its handle: a search of the playing tweens for each of many reminders due together would take seconds.
    slide.Kill();
    // Moves on from wherever the card is, so a reminder that arrives during another's stay gets
    // its full four seconds. The whole run takes 0.35 + 4 + 0.35 = 4.7 seconds of unscaled time,
    // also while the game is paused.
    slide = tween::Sequence(*this)
                .Unscaled()
                .Append(tween::AnchoredMove(*toast, tween::Y, ShownY, SlideSeconds).SetEase(Ease::OutBack))
                .AppendInterval(StaySeconds)
                .Append(tween::AnchoredMove(*toast, tween::Y, HiddenY, SlideSeconds))
                .OnComplete([this] { toast->SetActive(false); });
}

}  // namespace content
