/*
 * CreateBars replaces the row with new segments, and UpdateBars gives each its look by comparing
 * its index with the current one.
 */
#include "ui/widgets/ProgressBarLevel.h"

#include "engine/canvas/Image.h"

namespace {

constexpr float CurrentScale = 1.25f;

}  // namespace

void ProgressBarLevelBar::SetComleted() {
    SetLook(colorCompleted, 1);
}

void ProgressBarLevelBar::SetCurrent() {
    SetLook(colorCurrent, CurrentScale);
}

void ProgressBarLevelBar::SetLocked() {
    SetLook(colorLocked, 1);
}

// Sets colour and scale together, so a segment that was current returns to plain size.
void ProgressBarLevelBar::SetLook(Color color, float scale) {
    baseImage->SetColor(color);
    Object().SetLocalScale(scale);
}

void ProgressBarLevel::CreateBars(int count) {
    RemoveBars();
    if (count == DefaultCount) count = barsCount;
    for (int i = 0; i < count; ++i) bars.emplace_back(barPrefab.Instantiate(*barsContainer));
}

void ProgressBarLevel::RemoveBars() {
    // Destroys whatever the container holds, so nothing but segments should be placed in it.
    barsContainer->DestroyChildren();
    bars.clear();
}

void ProgressBarLevel::UpdateBars(int currentBarIndex) {
    // With 5 segments and index 2, 0 and 1 are completed, 2 is current, and 3 and 4 are locked. An
    // index past the end completes them all, and a negative one locks them all.
    for (int i = 0; i < std::ssize(bars); ++i) {
        if (i < currentBarIndex) {
            bars[i]->SetComleted();
        } else if (i == currentBarIndex) {
            bars[i]->SetCurrent();
        } else {
            bars[i]->SetLocked();
        }
    }
}

void ProgressBarLevel::SetLeftImage(engine::SpritePtr sprite) {
    leftImage->SetSprite(std::move(sprite));
}

void ProgressBarLevel::SetRightImage(engine::SpritePtr sprite) {
    rightImage->SetSprite(std::move(sprite));
}
