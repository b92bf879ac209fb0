/*
 * Animates an item, swaps its materials and ends its life. Timed moves, Show and Hide share one
 * tween id, and each kills what runs under it before starting its own; the popup has an id derived
 * from that one. Initialize has to come first, since it sets the id and keeps the materials that
 * MakeNormal puts back.
 */
#include "merge/items/Item.h"

#include "engine/canvas/Label.h"
#include "engine/render/MeshRenderer.h"
#include "merge/grid/Cell.h"

namespace Tavrono::MergeSystem {
namespace {

constexpr float ScaleSeconds = 0.1f;
constexpr float PopupScale = 1.2f;

}  // namespace

void Item::Initialize() {
    // A second run after MakeGhost would keep the ghost material as the initial one.
    if (isInitialized) return;

    isInitialized = true;
    tweenId = Object().InstanceId();
    if (model) initialMaterials = model->Materials();
}

void Item::SetLevel(int newLevel) {
    level = newLevel;
    levelText->SetText(std::to_string(level));
}

void Item::Destruct() {
    OnDestroy();
    OnDestroyed.Raise(*this);
    // The cell removes the item only if it still holds this one. Otherwise the item destroys its
    // own object, and whatever stands in that cell now is left alone.
    if (cell && cell->Child().Get() == this) {
        cell->DestroyChild();
    } else {
        Object().Destroy();
    }
}

void Item::OnDestroy() {
    Stop();
    tween::Kill(PopupId());
}

void Item::MoveTo(Vector3 position, float duration, Callback onComplete) {
    Stop();
    tween::Move(Object(), position, duration).SetEase(Ease::Linear).SetId(tweenId).OnComplete(std::move(onComplete));
}

void Item::MoveTo(Vector3 position, Quaternion rotation, float duration, Callback onComplete) {
    Stop();
    tween::Sequence(*this)
        .SetId(tweenId)
        .Append(tween::Move(Object(), position, duration).SetEase(Ease::Linear))
        .Join(tween::Rotate(Object(), rotation, duration).SetEase(Ease::Linear))
        .OnComplete(std::move(onComplete));
}

void Item::MoveBackToCell(float duration, Callback onComplete) {
    Stop();
    // In the cell's own space, because the board can move to another place meanwhile.
    tween::Sequence(*this)
        .SetId(tweenId)
        .Append(tween::LocalMove(Object(), Vector3(0), duration).SetEase(Ease::Linear))
        .Join(tween::Rotate(Object(), engine::NoRotation, duration).SetEase(Ease::Linear))
        .OnComplete(std::move(onComplete));
}

void Item::MoveTo(Vector3 position, float smoothness) {
    // Starts no tween, so repeated calls bring it closer: with a smoothness of 0.25, an item 8
    // units away is left 6 away, then 4.5.
    Object().SetPosition(engine::Lerp(Object().Position(), position, smoothness));
}

void Item::Stop() {
    tween::Kill(tweenId);
}

void Item::Show(Callback onComplete) {
    Object().SetLocalScale(0);
    Stop();
    tween::Scale(Object(), 1, ScaleSeconds).SetEase(Ease::InSine).SetId(tweenId).OnComplete(std::move(onComplete));
}

void Item::Hide(Callback onComplete) {
    Stop();
    tween::Scale(Object(), 0, ScaleSeconds).SetEase(Ease::OutSine).SetId(tweenId).OnComplete(std::move(onComplete));
}

void Item::Popup() {
    // A popup cut short can leave the scale between 1 and 1.2; the new one grows from there and
    // still ends at 1.
    tween::Kill(PopupId());
    tween::Sequence(*this)
        .SetId(PopupId())
        .Append(tween::Scale(Object(), PopupScale, ScaleSeconds))
        .Append(tween::Scale(Object(), 1, ScaleSeconds));
}

std::string Item::PopupId() const {
    return fmt::format("{}.popup", tweenId);
}

void Item::ShowText() {
    levelText->Object().Parent()->SetActive(true);
}

void Item::HideText() {
    levelText->Object().Parent()->SetActive(false);
}

void Item::MakeGhost(const engine::MaterialPtr& ghostMaterial) {
    // Fills each material slot, so a model with three materials gets the ghost material three
    // times.
    model->SetMaterials(std::vector(model->Materials().size(), ghostMaterial));
    collider->SetEnabled(false);
}

void Item::MakeNormal() {
    model->SetMaterials(initialMaterials);
    collider->SetEnabled(true);
}

}  // namespace Tavrono::MergeSystem
