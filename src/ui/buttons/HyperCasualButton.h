// The game's button: it shrinks and tints under the finger, springs back, and greys out while it is not interactive.
#pragma once

#include <vector>

#include "ui/buttons/BaseButton.h"

namespace engine {
class Graphic;
class ShineEffect;
}  // namespace engine

class HyperCasualButton : public BaseButton {
public:
    /// The part that scales; optional.
    Ref<RectObject> baseRect;
    /// x while pressed, y at the overshoot of a click.
    Vector2 scale{0.9f, 1.1f};
    /// Recoloured by presses and by interactivity. The first image may carry a shine.
    std::vector<Ref<engine::Image>> images;
    std::vector<Ref<engine::Label>> texts;
    /// The caption.
    Ref<engine::Label> text;
    Color pressedColor = engine::colors::Red;
    Color inactiveColor = engine::colors::Grey;
    bool shakeIcon = false;
    Ref<RectObject> iconRect;
    /// Degrees.
    float shakePower = 10;
    Ref<RectObject> indicator;

    /// A change made through Activate or Deactivate raises these at once, and again on the next frame.
    Event<> OnBecameActive;
    Event<> OnBecameInactive;
    Event<bool> OnIntractabilityChanged;

    engine::Label& Text() const { return *text; }
    RectObject& BaseRect() const { return *baseRect; }
    /// The first image's colour at rest.
    Color GetColor() const;

    /// Remembers the looks at rest, once.
    void Initialize();
    virtual void Activate();
    virtual void Deactivate();

    void ShowIndicator();
    void HideIndicator();
    void SetBaseRectSize(Vector2 size);

    void PlayIconShake();
    void StopIconShake();
    void EnableShiny();
    void DisableShiny();

    void Down() override;
    void Up() override;
    void FailedUp() override;
    void ToInteractive() override;
    void ToNonInteractive() override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Tinted {
        Ref<engine::Graphic> graphic;
        Color color;
    };

    void InitializeColors();
    void TryToGetShiny();
    engine::ShineEffect* Shiny() const;
    tween::Tween NewLook();
    void JoinTint(const tween::Tween& look, Color color, float duration) const;
    void JoinInitialColors(const tween::Tween& look, float duration) const;

    Vector3 initialScale{1};
    Quaternion initialIconRotation = engine::NoRotation;
    /// The images, then the labels.
    std::vector<Tinted> initialColors;
    Ref<engine::ShineEffect> shiny;
    bool isInitialized = false;
    bool isPressed = false;
    bool isIconShakePlaying = false;
};
