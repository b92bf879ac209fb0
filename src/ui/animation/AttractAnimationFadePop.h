// The attention animations that flash something once, quickly in and slowly out, and leave it hidden.
#pragma once

#include "ui/animation/AttractAnimation.h"

// Subclasses choose what fades; the timing stays here.
class AttractAnimationFadePop : public AttractAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;
    // Skips the fade: zero alpha and an inactive object, at once.
    virtual void HideNow() = 0;

protected:
    // Runs on the first wake, start or stop, so the subclass's reference must be set by then.
    void OnInitialize() override { HideNow(); }
    virtual SceneObject& FadedObject() const = 0;
    // Fades from the present alpha, so a stop midway does not jump.
    virtual tween::Tween FadeTo(float alpha, float seconds) const = 0;
};

class AttractAnimationCanvasGroupFadePop : public AttractAnimationFadePop {
public:
    Ref<engine::CanvasGroup> canvasGroup;

    void HideNow() override;

private:
    SceneObject& FadedObject() const override;
    tween::Tween FadeTo(float alpha, float seconds) const override;
};

class AttractAnimationTransparencyPop : public AttractAnimationFadePop {
public:
    Ref<engine::Image> image;

    void HideNow() override;

private:
    SceneObject& FadedObject() const override;
    tween::Tween FadeTo(float alpha, float seconds) const override;
};
