// One quest on one row: its text, its progress and its reward. It flashes at each step, and plays a finishing
// animation whose end lets the quest manager move the quest on.
#pragma once

#include "screens/quests/QuestsManager.h"

class QuestsViewItem : public Component {
public:
    /// The checkmark of a completed quest and the cross of a failed one, over the row.
    class Checkmark : public engine::Referable {
    public:
        Ref<engine::Image> checkmark;
        Ref<engine::Image> cross;
        float duration = 0.5f;

        bool IsAssigned() const { return checkmark && cross; }
        /// Pops the image in; a sequence may append the tween.
        tween::Tween ShowSuccess(Callback onComplete);
        tween::Tween ShowFailure(Callback onComplete);
        void ShowSuccessNow();
        void ShowFailureNow();
        void HideNow();

    private:
        tween::Tween Show(engine::Image& image, Callback onComplete);
        void ShowNow(engine::Image& image);
    };

    /// A colour laid over the whole row as it finishes.
    class Cover : public engine::Referable {
    public:
        Ref<engine::CanvasGroup> cover;
        float duration = 0.5f;

        bool IsAssigned() const { return bool(cover); }
        /// Out of sight.
        void Initialize();
        /// Fades in; a sequence may append the tween.
        tween::Tween Show(Callback onComplete);
        tween::Tween Hide(Callback onComplete);
        void HideNow();
    };

    /// Carry the row.
    static inline Event<QuestsViewItem&> OnCompletePlayStarted;
    static inline Event<QuestsViewItem&> OnFailPlayStarted;

    Checkmark checkmark;
    Cover successCover;
    Cover failCover;
    Ref<engine::Label> descriptionText;
    Ref<engine::Label> progressText;
    Ref<engine::Label> rewardText;
    Color successHighlight = engine::colors::Green;
    Color failHighlight = engine::colors::Red;

    QuestsManager::Quest* Quest() const { return quest.Get(); }

    void Initialize(QuestsManager::Quest& shown);
    void SetProgress(const QuestsManager::Quest& shown);

    // Each plays only while the row is active in the scene; otherwise it does nothing and calls nothing.

    void PlayShowAnimation(Callback onComplete);
    void PlayCompleteStepAnimation();
    void PlayFailStepAnimation();
    void PlayCompleteAnimation(Callback onComplete);
    void PlayFailAnimation(Callback onComplete);
    /// The checkmark alone, at once where it would not be seen. `onComplete` is not used.
    void PlayCheckmarkSuccessAnimation(const Callback& onComplete);
    void PlayCheckmarkFailAnimation(const Callback& onComplete);

private:
    void OnDestroy() override;

    void PlayStepAnimation(Color highlight);
    bool IsShown() const { return Object().IsActiveInScene(); }

    Ref<QuestsManager::Quest> quest;
};
