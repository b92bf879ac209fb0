// What takes part in layout. A layout runs once a frame for whatever changed: widths first, then heights; each is
// measured from the children up, and then handed out from the parents down.
#pragma once

#include "engine/scene/RectObject.h"

namespace engine {

/// Indexes a Vector2.
enum LayoutAxis { Horizontal, Vertical };

/// A component that knows how large its rectangle would like to be: a label or a layout group.
class LayoutSource {
public:
    virtual float PreferredLength(LayoutAxis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// What the rectangle's LayoutSource asks for, or else the length it has.
float PreferredLengthOf(const RectObject& rect, LayoutAxis axis);

/// Has the fitters on this object, and the group that it is in, laid out again.
void MarkLayoutDirty(const SceneObject& object);

/// While enabled, the parent's layout group leaves this object alone.
class IgnoreLayout : public Component {
    void OnEnable() override { MarkLayoutDirty(Object()); }
    void OnDisable() override { MarkLayoutDirty(Object()); }
};

/// Base of layout groups and fitters. A subclass that overrides a callback of Component calls this one's too.
class LayoutController : public Component {
public:
    /// Asks for a new layout: needed after changing a setting of one that has already been laid out.
    void MarkDirty() { isDirty = true; }

    // The four hooks, in the order in which a layout calls them: measure and lay out widths, then heights.

    virtual void CalculateHorizontal() {}
    virtual void LayOutHorizontal() {}
    virtual void CalculateVertical() {}
    virtual void LayOutVertical() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnResized() override { MarkDirty(); }

    /// For changes that nothing announces. Asked in every frame, so it must be cheap.
    virtual bool HasInputChanged() const { return false; }
    virtual void RememberInput() {}

private:
    friend class LayoutRunner;

    bool isDirty = true;
};

/// Sizes its rectangle to the label or the layout group on the same object.
class ContentSizeFitter : public LayoutController {
public:
    explicit ContentSizeFitter(bool fitsWidth = true, bool fitsHeight = true)
        : fitsWidth(fitsWidth), fitsHeight(fitsHeight) {}

    bool fitsWidth;
    bool fitsHeight;

    void LayOutHorizontal() override;
    void LayOutVertical() override;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter : public LayoutController {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    explicit AspectFitter(Mode mode = Mode::FitInParent, float ratio = 1) : mode(mode), ratio(ratio) {}

    float Ratio() const { return ratio; }
    /// A ratio that is not above 0 leaves the rectangle alone.
    void SetRatio(float widthOverHeight);

    void LayOutHorizontal() override;

private:
    Mode mode;
    float ratio;
};

}  // namespace engine
