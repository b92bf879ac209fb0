/*
 * Sets the size to the text bounds plus the label's margins. Automatic updates measure again only
 * when the text or font size differs from the last one seen, so a change to the margins alone
 * needs a call to UpdateSize.
 */
#include "ui/layout/FitToTextSize.h"

#include "engine/canvas/Label.h"

void FitToTextSize::UpdateSize() {
    const auto& label = Object().Get<engine::Label>();
    const Vector2 textSize = label.TextBounds().Size();
    if (textSize.x <= Error || textSize.y <= Error) return;

    const auto& margins = label.GetMargins();
    Vector2 size = Rect().Size();
    // A text 120 wide with side margins of 8 gives 136.
    if (orientation != OrientationType::Vertical) size.x = textSize.x + margins.left + margins.right;
    if (orientation != OrientationType::Horizontal) size.y = textSize.y + margins.top + margins.bottom;
    Rect().SetSize(size);
}

void FitToTextSize::OnUpdate() {
    if (!autoUpdate) return;

    const auto& label = Object().Get<engine::Label>();
    if (label.Text() == lastText && label.FontSize() == lastFontSize) return;

    UpdateSize();
    lastText = label.Text();
    lastFontSize = label.FontSize();
}
