// A picture that fills up level by level; once full, it can be had for a video or skipped.
#pragma once

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

namespace engine {
class AspectFitter;
}

class HyperCasualButton;
class HyperCasualButtonRewardedVideo;

class FillableReward : public Component {
public:
    Ref<engine::Image> imageBg;
    Ref<engine::Image> imageFill;
    Ref<engine::Label> progressText;
    Ref<HyperCasualButton> okButton;
    Ref<HyperCasualButtonRewardedVideo> getButton;
    Ref<HyperCasualButton> skipButton;
    Ref<engine::AspectFitter> aspectRatioFitter;

    Event<> OnCompleted;
    /// Also raised by the skip button.
    Event<> OnOkButtonClicked;

    bool IsCompleted() const { return isCompleted; }

    void Initialize() { ResetFill(); }
    void ResetFill();
    /// The picture and its text alone; the buttons stay as they are.
    void SetFill(float amount);
    void SetFillNow(float amount);
    /// On real time. The buttons change at once.
    void SetFill(float amount, float duration, float delay);
    void SetImage(const engine::SpritePtr& sprite);
    void SetActionOnVideoWatched(Callback action);

private:
    void OnWake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override { RemoveEvents(); }

    void RemoveEvents();
    void UpdateButtons(float amount);
    void SetCompleted(bool completed);
    void OnOkButtonClick();

    tween::Tween fillTween;
    bool isCompleted = false;
};
