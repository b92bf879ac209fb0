// The root canvas: the shared dimmer, the area that windows and popups live in, and the fly-to-counter particles.
#pragma once

#include "foundation/Vocabulary.h"

namespace engine {
class Canvas;
}

class AttractableParticlesSystemUI;

class UI : public Component {
public:
    static inline Ref<UI> Instance;

    bool useDimmer = false;
    Ref<engine::Image> backgroundDimmer;
    Ref<engine::Canvas> canvas;
    Ref<RectObject> content;
    Ref<AttractableParticlesSystemUI> attractablePSGold;
    Ref<AttractableParticlesSystemUI> attractablePSGems;

    engine::Canvas& Canvas() const { return *canvas; }
    RectObject& CanvasRect() const;
    RectObject& CanvasRectTransform() const { return CanvasRect(); }
    RectObject& Content() const { return *content; }
    AttractableParticlesSystemUI& AttractablePSGold() const { return *attractablePSGold; }
    AttractableParticlesSystemUI& AttractablePSGems() const { return *attractablePSGems; }

    /// Where the main camera shows a world point, in canvas units from the canvas's pivot.
    Vector2 CanvasPointOf(Vector3 worldPoint) const;

    void ShowDimmer();
    void HideDimmer();
    bool IsDimmed() const;

    /// Lifts the content area's bottom edge.
    void ShowBannerPlace(float bannerHeight);
    void HideBannerPlace();

    /// Switch pointer events for the whole canvas.
    void MakeInteractive();
    void MakeNonInteractive();

private:
    void OnWake() override;

    float initialDimmerAlpha = 0;
};
