/*
 * Gives a header button two independent looks. Highlighting tweens its glow, tint and scales, with
 * a flag for the present state and the instance id for the running sequence. Fading sets the
 * canvas group's alpha from the header's distance to the scroll position; it uses no tween, so the
 * smooth variant has to be called again and again to arrive.
 */
#include "merge/swipe/GlidraMenuHeader.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "merge/swipe/Utilities.h"

namespace Tavrono {
namespace {

constexpr float HighlightSeconds = 0.2f;
constexpr float IconGrowthSeconds = 0.3f;
constexpr float HighlightedIconScale = 1.5f;
constexpr float HighlightedContainerScale = 1.15f;

constexpr float FadeSmoothness = 0.2f;
constexpr float LeastClickableVisibility = 0.1f;

/// 1 on the header's own page, falling to 0 one page beyond the visible ones.
float VisibilityOf(float position, int headerNumber, int menusCount, int numOfVisibleMenus) {
    // With five pages, position 0.5 lies 2 pages from the first. Header 4 lies 3 from it, so it is
    // 1 page away; with one visible neighbour the range is 2, and its visibility is 0.5.
    const float pagesAway =
        std::abs(position * static_cast<float>(menusCount - 1) - static_cast<float>(headerNumber - 1));
    return Utilities::Normalize(pagesAway, static_cast<float>(numOfVisibleMenus + 1), 0, true, true);
}

}  // namespace

void GlidraMenuHeader::OnWake() {
    // Read before DehighlightNow, which writes this colour back to the image.
    initialColor = buttonImage->GetColor();
    DehighlightNow();
}

void GlidraMenuHeader::Highlight() {
    // Repeated calls leave the running animation alone instead of restarting it.
    if (isHighlighted) return;

    isHighlighted = true;
    tween::Kill(InstanceId());
    tween::Sequence(*this)
        .SetId(InstanceId())
        .Append(tween::Fade(*glow, 1, HighlightSeconds))
        .Join(tween::Tint(*buttonImage, highlightColor, HighlightSeconds))
        .Join(tween::Scale(*icon, HighlightedIconScale, IconGrowthSeconds))
        .Join(tween::Scale(*container, HighlightedContainerScale, HighlightSeconds));
}

void GlidraMenuHeader::Dehighlight() {
    if (!isHighlighted) return;

    isHighlighted = false;
    // Both directions share the id, so a highlight still under way stops here and the way back
    // starts from the look it had reached.
    tween::Kill(InstanceId());
    tween::Sequence(*this)
        .SetId(InstanceId())
        .Append(tween::Fade(*glow, 0, HighlightSeconds))
        .Join(tween::Tint(*buttonImage, initialColor, HighlightSeconds))
        .Join(tween::Scale(*icon, 1, HighlightSeconds))
        .Join(tween::Scale(*container, 1, HighlightSeconds));
}

void GlidraMenuHeader::DehighlightNow() {
    isHighlighted = false;
    tween::Kill(InstanceId());
    glow->SetAlpha(0);
    container->SetLocalScale(1);
    icon->SetLocalScale(1);
    buttonImage->SetColor(initialColor);
}

void GlidraMenuHeader::ChangeAlphaWithScrollRect(float position, int headerNumber, int menusCount,
                                                 int numOfVisibleMenus) {
    // A single page has no neighbours to fade against, so its header stays as it is.
    if (menusCount > 1) FadeToward(VisibilityOf(position, headerNumber, menusCount, numOfVisibleMenus), FadeSmoothness);
}

void GlidraMenuHeader::ChangeAlphaWithScrollRectNow(float position, int headerNumber, int menusCount,
                                                    int numOfVisibleMenus) {
    if (menusCount > 1) FadeToward(VisibilityOf(position, headerNumber, menusCount, numOfVisibleMenus), 1);
}

void GlidraMenuHeader::ResetAppearance() {
    FadeToward(1, 1);
}

void GlidraMenuHeader::FadeToward(float visibility, float share) {
    auto* canvasGroup = Object().Find<engine::CanvasGroup>();
    // A header without a canvas group simply does not fade.
    if (!canvasGroup) return;

    // Goes by the visibility aimed at, not the present alpha: a header on its way out stops taking
    // clicks at once.
    canvasGroup->SetInteractable(visibility > LeastClickableVisibility);
    // A share of 1 sets the alpha at once; 0.2 takes it from 1 toward 0 by way of 0.8 and 0.64.
    canvasGroup->SetAlpha(engine::Lerp(canvasGroup->Alpha(), visibility, share));
}

}  // namespace Tavrono
