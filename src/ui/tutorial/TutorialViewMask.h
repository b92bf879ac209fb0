// Darkens the screen around a cut-out on a target, and blocks presses outside it.
#pragma once

#include <vector>

#include "ui/tutorial/TutorialView.h"

class TutorialViewMask : public TutorialView {
public:
    /// What the background is larger than `main`, and the cut-out than its target.
    static constexpr float BgOffset = 200;
    static constexpr float MaskOffset = 25;

    /// As large as the canvas; it moves so that its centre is on the target.
    Ref<RectObject> main;
    /// The cut-out.
    Ref<RectObject> mask;
    Ref<engine::Image> bg;
    /// Top, bottom, right and left, under one parent that covers the background; or none.
    std::vector<Ref<RectObject>> blocks;
    Ref<SceneObject> target;
    bool useBlocks = true;

    using TutorialView::Show;
    void Show(SceneObject& newTarget);
    void SetTarget(SceneObject& newTarget);
    /// Holds until the next target.
    void SetSize(Vector2 size);
    void SetAlpha(float alpha);
    void ResetAlpha();

    void Initialize() override;
    void Construct();
    void SnapToTarget();
    void UpdateSize();
    void UpdateBg();
    void UpdateBlocks();
    Vector2 GetCanvasPoint(Vector3 worldPoint) const;

private:
    void OnLateUpdate() override;

    bool isSizeOverriden = false;
    /// Read on first use, since the alpha may be set before the overlay has woken.
    std::optional<float> bgInitialAlpha;
};
