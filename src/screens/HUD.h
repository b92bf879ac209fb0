// What is on screen while a level is played: its header, the gift bar, the buttons and the tutorial overlays.
#pragma once

#include "ui/windows/UIWindow.h"

class CollectableProgressBar;
class HintPopup;
class HyperCasualButton;
class TutorialViewMask;
class TutorialViewMerge;
class TutorialViewTap;

class HUD : public UIWindow {
public:
    static inline Ref<HUD> Instance;

    /// The three headers, of which one shows.
    Ref<SceneObject> levelGroup;
    Ref<SceneObject> bonusLevelGroup;
    Ref<SceneObject> bossLevelGroup;
    Ref<engine::Label> levelText;
    Ref<engine::Label> bossLevelText;

    /// Everything that cannot be used during a round. It covers the whole window.
    Ref<RectObject> buttons;
    Ref<HyperCasualButton> homeButton;
    Ref<HyperCasualButton> startButton;
    Ref<HyperCasualButton> buyButton;
    Ref<CollectableProgressBar> collectableProgressBar;

    Ref<TutorialViewMask> tutorialMaskAction;
    Ref<TutorialViewMerge> tutorialMerge;
    Ref<TutorialViewTap> tutorialViewTap;
    Ref<HintPopup> hintProgressionPopup;
    Ref<TutorialViewMask> levelHintMask;
    Ref<HintPopup> levelHintPopup;
    Ref<TutorialViewTap> bossTapView;

    HyperCasualButton& HomeButton() const { return *homeButton; }
    HyperCasualButton& StartButton() const { return *startButton; }
    HyperCasualButton& BuyButton() const { return *buyButton; }
    CollectableProgressBar& GetCollectableProgressBar() const { return *collectableProgressBar; }
    TutorialViewMask& TutorialMaskAction() const { return *tutorialMaskAction; }
    TutorialViewMerge& TutorialMerge() const { return *tutorialMerge; }
    TutorialViewTap& GetTutorialViewTap() const { return *tutorialViewTap; }
    HintPopup& HintProgressionPopup() const { return *hintProgressionPopup; }
    TutorialViewMask& LevelHintMask() const { return *levelHintMask; }
    HintPopup& LevelHintPopup() const { return *levelHintPopup; }
    TutorialViewTap& BossTapView() const { return *bossTapView; }

    void UpdateLevel();
    void ShowButtons() { buttons->SetActive(true); }
    void HideButtons() { buttons->SetActive(false); }

private:
    void OnWake() override;
    void SignEvents() override;
    void RemoveEvents() override;

    void OnHomeButtonClick();
};
