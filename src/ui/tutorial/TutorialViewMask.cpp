/*
 * Each late frame moves `main` onto the target, fits the cut-out, shifts the background back and
 * stretches the blocks around the hole. The order matters: the background's place is derived from
 * the new position of `main`, and the blocks from the background's rectangle and the cut-out's
 * size.
 */
#include "ui/tutorial/TutorialViewMask.h"

#include "engine/canvas/Image.h"
#include "ui/windows/UI.h"

namespace {

enum Block { Top, Bottom, Right, Left };

}  // namespace

void TutorialViewMask::Initialize() {
    Construct();
    TutorialView::Initialize();
}

void TutorialViewMask::Construct() {
    UpdateBg();
    if (!blocks.empty()) blocks.front()->Parent()->SetActive(useBlocks);
    // With no offset and no size of its own, a block is exactly the area between its anchors,
    // which UpdateBlocks relies on.
    for (const auto& block : blocks) block->SetAnchoredPosition({0, 0}).SetSizeDelta({0, 0});
    if (bg && !bgInitialAlpha) bgInitialAlpha = bg->Alpha();
}

void TutorialViewMask::Show(SceneObject& newTarget) {
    SetTarget(newTarget);
    Show();
}

void TutorialViewMask::SetTarget(SceneObject& newTarget) {
    target = newTarget;
    // A size set by hand belongs to the old target, so SetSize has to come after SetTarget.
    isSizeOverriden = false;
}

void TutorialViewMask::SetSize(Vector2 size) {
    mask->SetSize(size);
    isSizeOverriden = true;
}

void TutorialViewMask::SetAlpha(float alpha) {
    if (!bgInitialAlpha) bgInitialAlpha = bg->Alpha();
    bg->SetAlpha(alpha);
}

void TutorialViewMask::ResetAlpha() {
    if (bgInitialAlpha) bg->SetAlpha(*bgInitialAlpha);
}

void TutorialViewMask::OnLateUpdate() {
    TutorialView::OnLateUpdate();
    if (!target || IsHidden()) return;

    SnapToTarget();
    UpdateSize();
    UpdateBg();
    UpdateBlocks();
}

void TutorialViewMask::SnapToTarget() {
    main->SetAnchoredPosition(GetCanvasPoint(target->Position()));
}

void TutorialViewMask::UpdateSize() {
    const auto* rect = target->AsRect();
    // A target without a rectangle leaves the cut-out at its present size.
    if (rect && !isSizeOverriden) mask->SetSize(rect->Size() + MaskOffset);
}

void TutorialViewMask::UpdateBg() {
    if (!bg || !main) return;

    // The opposite offset keeps the background still while `main` travels: with `main` at (120,
    // -40) it goes to (-120, 40).
    auto& rect = bg->Rect().SetSize(main->Size() + BgOffset).SetAnchoredPosition(-main->AnchoredPosition());
    rect.SetLocalPosition({Vector2(rect.LocalPosition()), 0});
}

void TutorialViewMask::UpdateBlocks() {
    if (!useBlocks || blocks.empty()) return;

    const auto area = bg->Rect().LocalRect();
    // Anchors are shares of the parent's area. If the area spans -500 to 500 across, a target at
    // 100 has its centre at 0.6, and a cut-out 200 wide has a half of 0.1, so Left ends at 0.5 and
    // Right starts at 0.7.
    const Vector2 center = (GetCanvasPoint(target->Position()) - area.min) / area.Size();
    const Vector2 half = mask->Size() / 2.0f / area.Size();
    blocks.at(Top)->SetAnchors({0, center.y + half.y}, {1, 1});
    blocks.at(Bottom)->SetAnchors({0, 0}, {1, center.y - half.y});
    blocks.at(Right)->SetAnchors({center.x + half.x, 0}, {1, 1});
    blocks.at(Left)->SetAnchors({0, 0}, {center.x - half.x, 1});
}

Vector2 TutorialViewMask::GetCanvasPoint(Vector3 worldPoint) const {
    return UI::Instance->CanvasPointOf(worldPoint);
}
