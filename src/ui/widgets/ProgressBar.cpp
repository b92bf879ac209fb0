/*
 * Shows a value either as the image's fill amount or by moving one side anchor of the fill: the
 * right one when filling from the left, the left one otherwise. Tweens of the value carry the
 * fill's id and pops that of its parent, so each kind is replaced without stopping the other.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/math/MathExtensions.h"

namespace {

constexpr float PopScale = 1.01f;
constexpr float PopInTime = 0.1f;
constexpr float PopOutTime = 0.2f;
constexpr float HighlightFadeTime = 0.3f;

/// Below this value a sliced fill is too short for its round ends, and gets thinner instead.
constexpr float ThinBelow = 0.07f;
constexpr float ThinnestScale = 0.5f;

}  // namespace

const std::string& ProgressBar::Text() const {
    return text->Text();
}

void ProgressBar::SetText(const std::string& caption) {
    text->SetText(caption);
}

void ProgressBar::SetType(Type newType) {
    type = newType;
    SetUpFill();
}

void ProgressBar::SetDirection(Direction newDirection) {
    direction = newDirection;
    SetUpFill();
}

// For a sliced fill only the side it grows from is pinned; the opposite anchor holds the shown
// value and stays as it is.
void ProgressBar::SetUpFill() {
    using engine::Image;
    auto& rect = fill->Rect();
    const bool startsLeft = direction == Direction::LeftToRight;

    if (type == Type::Filled) {
        fill->SetFill(Image::FillMethod::Horizontal, startsLeft ? Image::FillOrigin::Left : Image::FillOrigin::Right);
        // The fill amount does the cutting here, so an anchor left partway by the sliced type
        // would shorten the bar a second time.
        rect.SetAnchors({0, 0}, {1, 1});
        return;
    }

    fill->SetType(Image::Type::Sliced);
    if (startsLeft) {
        rect.SetAnchorMin({0, rect.AnchorMin().y});
    } else {
        rect.SetAnchorMax({1, rect.AnchorMax().y});
    }
}

void ProgressBar::UpdateFillNow(float normalizedValue) {
    const float value = engine::Clamp01(normalizedValue);
    if (type == Type::Filled) return fill->SetFillAmount(value);

    SetShownValue(value);
    FixScale(value);
}

void ProgressBar::UpdateFillAnimated(float normalizedValue) {
    const float value = engine::Clamp01(normalizedValue);
    PopAnimation();
    // An earlier fill would otherwise go on writing the same anchor.
    tween::Kill(fill->InstanceId());
    // A filled image takes its value at once; only the pop is animated.
    if (type == Type::Filled) return fill->SetFillAmount(value);

    // Starts from what is shown now, so a new value in the middle of a fill carries on without a
    // jump.
    tween::To(
        *this, [this] { return ShownValue(); }, [this](float shown) { SetShownValue(shown); }, value, fillDuration)
        .SetId(fill->InstanceId());
    // The thickness takes its final value at once, while the length is still on its way.
    FixScale(value);
}

void ProgressBar::ShowProgressBarNow() {
    tween::Kill(fill->InstanceId());
    Object().SetActive(true);
}

void ProgressBar::HideProgressBarNow() {
    tween::Kill(fill->InstanceId());
    Object().SetActive(false);
}

void ProgressBar::PopAnimation() {
    // Read only once, since during a pop the fill is partly tinted and a second pop would take
    // that tint for its own colour.
    if (!initialColor) initialColor = fill->GetColor();

    auto& fillArea = *fill->Object().Parent();
    tween::Kill(fillArea.InstanceId());
    // Grows and tints for 0.1 seconds, then shrinks over 0.2 while the colour takes 0.3 to return,
    // 0.4 in all. The goals are fixed values, so a pop cut short leaves no lasting change once the
    // next one ends.
    tween::Sequence(*this)
        .SetId(fillArea.InstanceId())
        .Append(tween::Scale(fillArea, PopScale, PopInTime))
        .Join(tween::Tint(*fill, highlightColor, PopInTime))
        .Append(tween::Scale(fillArea, 1.0f, PopOutTime))
        .Join(tween::Tint(*fill, *initialColor, HighlightFadeTime));
}

void ProgressBar::FixScale(float normalizedValue) {
    Vector3 scale = fill->Object().LocalScale();
    // A value of 0 gives half thickness, 0.035 gives 0.75, and from 0.07 on the cap keeps it at 1.
    scale.y = std::min(1.0f, MathExtensions::Remap(normalizedValue, 0.0f, ThinBelow, ThinnestScale, 1.0f));
    fill->Object().SetLocalScale(scale);
}

float ProgressBar::ShownValue() const {
    const auto& rect = fill->Rect();
    // From the right, the value is what lies beyond the left anchor: an anchor at 0.7 shows 0.3.
    // SetShownValue is the inverse.
    return direction == Direction::LeftToRight ? rect.AnchorMax().x : 1 - rect.AnchorMin().x;
}

void ProgressBar::SetShownValue(float normalizedValue) {
    auto& rect = fill->Rect();
    if (direction == Direction::LeftToRight) {
        rect.SetAnchorMax({normalizedValue, rect.AnchorMax().y});
    } else {
        rect.SetAnchorMin({1 - normalizedValue, rect.AnchorMin().y});
    }
}
