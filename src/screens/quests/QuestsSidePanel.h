// Slides a list of the current quests in from the edge of the screen, and out again.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class QuestsSidePanel : public Component {
public:
    Ref<HyperCasualButton> openButton;
    Ref<HyperCasualButton> closeButton;
    /// What slides.
    Ref<RectObject> questsView;
    /// Its anchored x while hidden; at 0 it is in.
    float hiddenPositionX = -200;
    /// Seconds.
    float duration = 0.3f;
    /// Hides both buttons before the first frame.
    bool autoHide = true;

    void Describe(engine::Fields& fields);

    /// The open button alone.
    void Show();
    /// Neither button.
    void Hide();
    /// Closed at once.
    void HideQuestsNow();
    void ShowQuests();
    void HideQuests();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetButtons(bool isOpenShown, bool isCloseShown) const;
};
