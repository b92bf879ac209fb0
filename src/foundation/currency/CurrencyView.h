// A label with an icon that shows an amount, and can count to a new one.
#pragma once

#include <string>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class CurrencyView : public Component {
public:
    Ref<engine::Label> textField;
    Ref<engine::Image> icon;
    /// Optional.
    Ref<engine::ParticleSystem> effect;
    float animationTime = 0.3f;

    engine::Image& Icon() const { return *icon; }
    void SetIcon(engine::SpritePtr sprite);
    void ShowIcon();
    void HideIcon();

    /// The next count still starts from the last amount.
    void SetText(std::string text);
    void SetText(std::uint64_t amount);
    /// Counts on real time from the last amount set. A negative duration means animationTime.
    void SetText(std::uint64_t value, float duration, Callback onComplete = {});
    void SetTextAnimated(std::uint64_t amount) { SetText(amount, animationTime); }
    /// The count's callback does not run.
    void StopTextAnimation() { counting.Stop(); }
    void PlayPopupAnimation();

private:
    engine::Routine Count(std::uint64_t start, std::uint64_t value, float duration, Callback onComplete);

    std::uint64_t currentAmount = 0;
    engine::RoutineHandle counting;
    tween::Tween pulse;
};
