/*
 * Fills a quest's labels and plays its animations as tweens. The row, the checkmark, each cover
 * and the progress text have separate tween ids, so a new animation replaces the last one of its
 * own part and leaves the others running. The finishing animations chain several parts into one
 * sequence, whose end calls back to the quest.
 */
#include "screens/quests/QuestsViewItem.h"

#include <fmt/format.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace {

constexpr float PopInTime = 0.3f;
constexpr float ShrinkTime = 0.3f;
constexpr float FlashTime = 0.25f;
constexpr float FlashScale = 1.1f;

}  // namespace

// The checkmark

tween::Tween QuestsViewItem::Checkmark::ShowSuccess(Callback onComplete) {
    return Show(*checkmark, std::move(onComplete));
}

tween::Tween QuestsViewItem::Checkmark::ShowFailure(Callback onComplete) {
    return Show(*cross, std::move(onComplete));
}

// Checkmark and cross share one tween id, so showing one stops the other's animation but does not
// hide its image; HideNow hides both.
tween::Tween QuestsViewItem::Checkmark::Show(engine::Image& image, Callback onComplete) {
    image.Object().SetActive(true);
    image.Object().SetLocalScale(Vector3(0));
    tween::Kill(*this);
    // OutBack overshoots full size a little before it settles at 1.
    return tween::Scale(image.Object(), 1, duration)
        .SetEase(Ease::OutBack)
        .SetId(*this)
        .OnComplete(std::move(onComplete));
}

void QuestsViewItem::Checkmark::ShowSuccessNow() {
    ShowNow(*checkmark);
}

void QuestsViewItem::Checkmark::ShowFailureNow() {
    ShowNow(*cross);
}

void QuestsViewItem::Checkmark::ShowNow(engine::Image& image) {
    tween::Kill(*this);
    image.Object().SetActive(true);
    image.Object().SetLocalScale(Vector3(1));
}

void QuestsViewItem::Checkmark::HideNow() {
    tween::Kill(*this);
    checkmark->Object().SetActive(false);
    cross->Object().SetActive(false);
}

// The covers

void QuestsViewItem::Cover::Initialize() {
    cover->SetAlpha(0);
    cover->Object().SetActive(false);
}

tween::Tween QuestsViewItem::Cover::Show(Callback onComplete) {
    cover->Object().SetActive(true);
    tween::Kill(*this);
    return tween::Fade(*cover, 1, duration).SetId(*this).OnComplete(std::move(onComplete));
}

// The cover stays active until it has faded out.
tween::Tween QuestsViewItem::Cover::Hide(Callback onComplete) {
    tween::Kill(*this);
    return tween::Fade(*cover, 0, duration)
        .SetId(*this)
        .OnComplete([group = cover, onComplete = std::move(onComplete)] {
            // The callback runs before the cover is switched off and may destroy it, hence the
            // test that follows.
            if (onComplete) onComplete();
            if (group) group->Object().SetActive(false);
        });
}

void QuestsViewItem::Cover::HideNow() {
    // A fade still running would go on changing the alpha that Initialize resets.
    tween::Kill(*this);
    Initialize();
}

// The row

void QuestsViewItem::Initialize(QuestsManager::Quest& shown) {
    quest = shown;
    descriptionText->SetText(shown.Data.description);
    SetProgress(shown);
    rewardText->SetText(fmt::format("{0}", shown.CurrentData.reward));
    successCover.Initialize();
    failCover.Initialize();
    // The checkmark is optional: a row lacking either image goes without, while both covers are
    // required.
    if (checkmark.IsAssigned()) checkmark.HideNow();
}

void QuestsViewItem::SetProgress(const QuestsManager::Quest& shown) {
    progressText->SetText(
        fmt::format("({0} / {1})", shown.CurrentData.currentStepsCount, shown.CurrentData.stepsCount));
}

void QuestsViewItem::PlayShowAnimation(Callback onComplete) {
    if (!IsShown()) return;

    Object().SetLocalScale(Vector3(0));
    tween::Kill(*this);
    tween::Sequence(*this).SetId(*this).Append(tween::Scale(Object(), 1, PopInTime)).OnComplete(std::move(onComplete));
}

void QuestsViewItem::PlayCompleteStepAnimation() {
    PlayStepAnimation(successHighlight);
}

void QuestsViewItem::PlayFailStepAnimation() {
    PlayStepAnimation(failHighlight);
}

// Grows and tints the text for 0.25 s, then takes 0.25 s to return to scale 1 and black. The end
// values are fixed, so a step that cuts off an earlier flash still leaves the text normal.
void QuestsViewItem::PlayStepAnimation(Color highlight) {
    if (!IsShown()) return;

    auto& text = *progressText;
    tween::Kill(text);
    tween::Sequence(text)
        .SetId(text)
        .Append(tween::Scale(text.Object(), FlashScale, FlashTime))
        .Join(tween::Tint(text, highlight, FlashTime))
        .Append(tween::Scale(text.Object(), 1, FlashTime))
        .Join(tween::Tint(text, engine::colors::Black, FlashTime));
}

// With the default durations the checkmark takes 0.5 s, the cover 0.5 s and the shrinking 0.3 s,
// so onComplete comes after 1.3 s. A hidden row never calls it, which is why Quest::Finish gives
// the callback to an active row.
void QuestsViewItem::PlayCompleteAnimation(Callback onComplete) {
    if (!IsShown()) return;

    tween::Kill(*this);
    auto sequence = tween::Sequence(*this).SetId(*this);
    if (checkmark.IsAssigned()) sequence.Append(checkmark.ShowSuccess({}));
    sequence.Append(successCover.Show({}))
        .Append(tween::Scale(Object(), 0, ShrinkTime))
        .OnComplete(std::move(onComplete));
    // Raised as the animation begins, while the row is still at its place and visible.
    OnCompletePlayStarted.Raise(*this);
}

// The same sequence with the cross and the fail cover.
void QuestsViewItem::PlayFailAnimation(Callback onComplete) {
    if (!IsShown()) return;

    tween::Kill(*this);
    auto sequence = tween::Sequence(*this).SetId(*this);
    if (checkmark.IsAssigned()) sequence.Append(checkmark.ShowFailure({}));
    sequence.Append(failCover.Show({})).Append(tween::Scale(Object(), 0, ShrinkTime)).OnComplete(std::move(onComplete));
    OnFailPlayStarted.Raise(*this);
}

// For history rows, which stay in the list, so there is no cover and no shrinking. A hidden row
// gets the image at full size and is right when it comes into view.
void QuestsViewItem::PlayCheckmarkSuccessAnimation(const Callback& /*onComplete*/) {
    if (!checkmark.IsAssigned()) return;
    IsShown() ? void(checkmark.ShowSuccess({})) : checkmark.ShowSuccessNow();
}

void QuestsViewItem::PlayCheckmarkFailAnimation(const Callback& /*onComplete*/) {
    if (!checkmark.IsAssigned()) return;
    IsShown() ? void(checkmark.ShowFailure({})) : checkmark.ShowFailureNow();
}

// Each part has its own id and must be stopped by itself. The label is a separate object and may
// be gone already.
void QuestsViewItem::OnDestroy() {
    tween::Kill(*this);
    tween::Kill(checkmark);
    tween::Kill(successCover);
    tween::Kill(failCover);
    if (progressText) tween::Kill(*progressText);
}
