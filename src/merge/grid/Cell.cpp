/*
 * Keeps the link between a cell and its item the same on both sides, and fades the background in
 * and out.
 */
#include "merge/grid/Cell.h"

#include "engine/render/SpriteRenderer.h"

namespace Tavrono::MergeSystem {
namespace {

constexpr float HighlightAlpha = 0.75f;
constexpr float HighlightSeconds = 0.25f;

}  // namespace

void Cell::OnWake() {
    bg->SetAlpha(0);
    bg->Object().SetActive(false);
}

void Cell::Attach(ICellItem& item) {
    // The old cell lets go first, so attaching an item to the cell it is already in ends with the
    // child set, not cleared.
    if (const auto oldCell = item.GetCell()) oldCell->Detach();
    MarkOccupiedBy(item);
    item.Transform().SetParent(&Object());
    item.Transform().SetLocalPosition(Vector3(0));
    OnChange.Raise(*this);
}

void Cell::MarkOccupiedBy(ICellItem& item) {
    item.SetCell(*this);
    child = item;
}

void Cell::DestroyChild() {
    if (child) child->Transform().Destroy();
    Detach();
}

void Cell::HighlightBg() {
    bg->Object().SetActive(true);
    // A fade-out still running would switch the background off when it ends.
    tween::Kill(*bg);
    tween::Fade(*bg, HighlightAlpha, HighlightSeconds);
}

void Cell::DeHighlightBg() {
    if (!bg->Object().IsActive()) return;

    tween::Kill(*bg);
    tween::Fade(*bg, 0, HighlightSeconds).OnComplete([bg = bg] { bg->Object().SetActive(false); });
}

}  // namespace Tavrono::MergeSystem
