/*
 * Swaps a button between a locked and an open look. Lock and Unlock mirror each other over the
 * cover, the button's own text and the interactivity, while the new icon is switched
 * independently.
 */
#include "ui/buttons/PlayButton.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"

void PlayButton::Lock(int levelsAmountToComplete) {
    cover->SetActive(true);
    Text().Object().SetActive(false);
    progressText->SetText(fmt::format("NEW MODE\nUNLOCKS IN\n<size=28>{} LEVELS</size>", levelsAmountToComplete));
    Deactivate();
}

void PlayButton::Unlock() {
    cover->SetActive(false);
    Text().Object().SetActive(true);
    Activate();
}

void PlayButton::ShowNewIcon() {
    newIcon->SetActive(true);
}

void PlayButton::HideNewIcon() {
    newIcon->SetActive(false);
}
