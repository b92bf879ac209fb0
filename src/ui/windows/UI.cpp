/*
 * Fades the dimmer in and out, resizes the content area for a banner and switches the canvas's
 * input. Showing and hiding the dimmer may interrupt each other, so each first kills the fade that
 * is running.
 */
#include "ui/windows/UI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "foundation/scene/UIExtensions.h"

namespace {

constexpr float DimmerFadeTime = 0.2f;

}  // namespace

void UI::OnWake() {
    Instance = *this;
    // Must be read before HideDimmer starts to lower it, because ShowDimmer fades back up to this
    // value.
    if (backgroundDimmer) initialDimmerAlpha = backgroundDimmer->Alpha();
    HideDimmer();
}

RectObject& UI::CanvasRect() const {
    return canvas->Rect();
}

Vector2 UI::CanvasPointOf(Vector3 worldPoint) const {
    return UIExtensions::WorldToCanvasPosition(CanvasRect(), engine::Camera::Main(), worldPoint);
}

void UI::ShowDimmer() {
    if (!useDimmer) return;

    // A fade-out left running would switch the dimmer off when it completes, in the middle of
    // being shown.
    tween::Kill(*backgroundDimmer);
    backgroundDimmer->Object().SetActive(true);
    backgroundDimmer->SetAlpha(0);
    tween::Fade(*backgroundDimmer, initialDimmerAlpha, DimmerFadeTime);
}

void UI::HideDimmer() {
    if (!useDimmer) return;

    auto& dimmer = *backgroundDimmer;
    tween::Kill(dimmer);
    tween::Fade(dimmer, 0, DimmerFadeTime).OnComplete([&dimmer] { dimmer.Object().SetActive(false); });
}

bool UI::IsDimmed() const {
    // Stays true during a fade-out, until the alpha has reached 0.
    return backgroundDimmer && backgroundDimmer->Alpha() > 0;
}

void UI::ShowBannerPlace(float bannerHeight) {
    // Also puts the top offset to 0; the left and right ones keep their values.
    content->SetOffsets({content->OffsetMin().x, bannerHeight}, {content->OffsetMax().x, 0});
}

void UI::HideBannerPlace() {
    ShowBannerPlace(0);
}

void UI::MakeInteractive() {
    canvas->SetRaycasterEnabled(true);
}

void UI::MakeNonInteractive() {
    canvas->SetRaycasterEnabled(false);
}
