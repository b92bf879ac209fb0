// Base of the overlays that show the player what to do. It fades in and out, and plays its animation while enabled.
#pragma once

#include "foundation/Vocabulary.h"

class TutorialView : public Component {
public:
    Ref<RectObject> finger;
    /// Of one step of the animation.
    float duration = 1;
    float fadeDuration = 0.2f;
    bool autoPlay = true;
    /// A press on the scene hides it.
    bool autoClose = false;

    bool IsPlaying() const { return isPlaying; }
    /// Changes at the start of a fade, not at its end.
    bool IsHidden() const { return isHidden; }

    void Show();
    void ShowNow();
    void Hide();
    void HideNow();

    virtual void Initialize() {}
    virtual void Play();
    virtual void Stop();

protected:
    void OnWake() override { Initialize(); }
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    /// An endless sequence that lasts until Stop.
    tween::Tween NewLoop(tween::Loop loop = tween::Loop::Restart);

private:
    tween::Tween FadeTo(float alpha);

    bool isPlaying = false;
    bool isHidden = false;
};
