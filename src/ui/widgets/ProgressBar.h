// A bar that fills by a value from 0 to 1.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class ProgressBar : public Component {
public:
    /// Sliced moves an anchor of the fill's rectangle; Filled changes the image's fill amount.
    enum class Type { Sliced = 0, Filled = 1 };
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    Ref<engine::Image> fill;
    float fillDuration = 1;
    Color highlightColor{1, 0, 1, 1};
    Ref<engine::Label> text;
    Type type = Type::Sliced;
    Direction direction = Direction::LeftToRight;

    const std::string& Text() const;
    void SetText(const std::string& caption);
    Type CurrentType() const { return type; }
    void SetType(Type newType);
    Direction CurrentDirection() const { return direction; }
    void SetDirection(Direction newDirection);

    /// Does not stop an animated fill.
    void UpdateFillNow(float normalizedValue);
    void UpdateFillAnimated(float normalizedValue);

    void ShowProgressBarNow();
    void HideProgressBarNow();

private:
    void SetUpFill();
    void PopAnimation();
    void FixScale(float normalizedValue);
    float ShownValue() const;
    void SetShownValue(float normalizedValue);

    /// Read before the first pop, since a bar in a closed window is filled before it has woken.
    std::optional<Color> initialColor;
};
