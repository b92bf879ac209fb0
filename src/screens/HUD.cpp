/*
 * Prepares the in-level screen, fits its header to the kind of the current level and leads back
 * home. UpdateLevel asks the level controller anew and remembers nothing, so the header is only as
 * fresh as the last call.
 */
#include "screens/HUD.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "level/LevelController.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/popups/HintPopup.h"
#include "ui/tutorial/TutorialViewMask.h"
#include "ui/tutorial/TutorialViewMerge.h"
#include "ui/tutorial/TutorialViewTap.h"

void HUD::OnWake() {
    Instance = *this;
    UIWindow::OnWake();

    tutorialMaskAction->HideNow();
    tutorialMerge->HideNow();
    tutorialViewTap->HideNow();
    hintProgressionPopup->HideNow();
    levelHintPopup->HideNow();
    bossTapView->HideNow();
}

void HUD::UpdateLevel() {
    const auto& levels = *LevelController::Instance;
    const bool isBoss = levels.IsCurrentLevelIsBoss();
    // Boss wins over bonus, so exactly one of the three groups below is active even if a level
    // counts as both.
    const bool isBonus = !isBoss && levels.IsCurrentLevelIsBonus();

    // A bonus level gets no number, and both labels keep their old text.
    if (!isBonus) (isBoss ? bossLevelText : levelText)->SetText(fmt::format("LEVEL {0}", levels.CurrentLevel()));
    bossLevelGroup->SetActive(isBoss);
    bonusLevelGroup->SetActive(isBonus);
    levelGroup->SetActive(!isBoss && !isBonus);
}

void HUD::SignEvents() {
    homeButton->onClicked.Add(*this, &HUD::OnHomeButtonClick);
}

void HUD::RemoveEvents() {
    homeButton->onClicked.Remove(*this, &HUD::OnHomeButtonClick);
}

void HUD::OnHomeButtonClick() {
    // Set first, so that it already holds while RestartLevel runs.
    LevelController::Instance->SetLevelRestarted(true);
    // This opens the main menu, which closes the HUD and so unbinds the button.
    LevelController::Instance->RestartLevel();
}
