/*
 * Follows the local dialog service, asking it in each update which dialog is up. OnUpdate switches
 * the screen and calls Open once per dialog, which fills in the texts, picture and captions for
 * its kind. The buttons pass the answer to the service, and the view reacts when the count of
 * answers has changed. That count also serves as the number of the current dialog, since it stays
 * the same until the dialog is answered.
 */
#include "content/standins/SystemDialogView.h"

#include "content/kit/Panels.h"
#include "engine/canvas/EventSystem.h"
#include "platform/local/StandIns.h"
#include "screens/tasks/ShareManager.h"

namespace content {
namespace {

using Kind = platform::SystemDialog::Kind;

struct Look {
    const char* icon;
    const char* accept;
    const char* decline;
    const char* footnote;
};

// There is no default case, so a compiler can warn when a new kind has no look yet.
constexpr Look LookOf(Kind kind) {
    switch (kind) {
        case Kind::Share: return {"share-picture", "SHARE", "CANCEL", "Sharing copies this to your clipboard."};
        case Kind::Permission: return {"bell", "ALLOW", "DENY", "Reminders appear while the game is open."};
        case Kind::Review: return {"star", "POST", "NOT NOW", "Nothing leaves this computer."};
    }
    return {};
}

/// A post whose picture is a clip shows the game's own picture in its place.
engine::SpritePtr FallbackPicture(Kind kind, const Look& look) {
    // The share manager may be absent and may have no screenshot; in both cases the icon of the
    // kind is used.
    const auto& share = ShareManager::Instance;
    if (kind == Kind::Share && share && share->screenshot) return share->screenshot;
    return engine::Sprite::Named(look.icon);
}

}  // namespace

void SystemDialogView::Build() {
    screen = kit::Hidden(kit::Group(Object(), "Screen"));
    kit::Backdrop(*screen);
    panel = kit::Panel(*screen, {620, 760});
    title = kit::Ribbon(*panel, {0, -10, anchor::Top}, {480, 100}, "", palette::Blue);

    auto& frame = kit::Plate(*panel, {0, 165}, {540, 260});
    picture = kit::Icon(frame, {}, 220);
    // The icon comes as a square of 220; widening it gives a broad screenshot the room of the
    // frame.
    picture->Rect().SetSize({500, 220});
    text = kit::Paragraph(*panel, {0, -65}, {540, 170}, "", 34);
    footnote = kit::Paragraph(*panel, {0, -190}, {540, 40}, "", 26);

    auto& decline = kit::Button(*panel, "Decline", {-140, 95, anchor::Bottom}, {260, 110}, palette::Red);
    auto& accept = kit::Button(*panel, "Accept", {140, 95, anchor::Bottom}, {260, 110}, palette::Green);
    decline.onClicked.Add(*this, [] { platform::Local().dialogs.Answer(false); });
    accept.onClicked.Add(*this, [] { platform::Local().dialogs.Answer(true); });
    // Kept because the buttons are shared by all kinds and Open changes their captions.
    declineCaption = decline.text;
    acceptCaption = accept.text;
}

void SystemDialogView::OnUpdate() {
    const auto& dialogs = platform::Local().dialogs;
    // A hurried second tap on an answer must not press what the dialog uncovers, nor answer the next one.
    if (screen->IsActive() && shownNumber != dialogs.AnsweredCount()) engine::EventSystem::Current().HoldPresses();
    screen->SetActive(dialogs.Current() != nullptr);
    // Leaves when nothing is up or the current dialog is already open, so its texts are set and
    // its entrance played once.
    if (!dialogs.Current() || shownNumber == dialogs.AnsweredCount()) return;

    // The first dialog opens because -1 differs from a count of 0. Its answer makes the count 1,
    // so the next dialog counts as new, even when it follows at once.
    shownNumber = dialogs.AnsweredCount();
    Open(*dialogs.Current());
}

void SystemDialogView::Open(const platform::SystemDialog& dialog) {
    const auto look = LookOf(dialog.kind);
    title->SetText(dialog.title);
    picture->SetSprite(dialog.picture ? dialog.picture : FallbackPicture(dialog.kind, look));
    // A link goes on a line of its own, smaller and blue, by means of the label's text tags.
    text->SetText(dialog.link.empty()
                      ? dialog.text
                      : fmt::format("{}\n<size=30><color=#1F7FE0>{}</color></size>", dialog.text, dialog.link));
    footnote->SetText(look.footnote);
    acceptCaption->SetText(look.accept);
    declineCaption->SetText(look.decline);

    // Starts small and grows to full size in a quarter of a second, on unscaled time so that a
    // paused game does not hold it up.
    panel->SetLocalScale(0.7f);
    tween::Scale(*panel, 1, 0.25f).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace content
