// One header button of a swipe menu: it can be highlighted, and fades with its distance from the page in view.
#pragma once

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

class HyperCasualButton;

namespace Tavrono {

class GlidraMenuHeader : public Component {
public:
    Ref<engine::Label> text;
    Ref<HyperCasualButton> button;
    /// It takes the highlight colour.
    Ref<engine::Image> buttonImage;
    Ref<engine::Image> glow;
    Ref<RectObject> container;
    Ref<RectObject> icon;
    Color highlightColor;

    RectObject& RectTransform() const { return Rect(); }
    bool IsHighlighted() const { return isHighlighted; }

    void Highlight();
    void Dehighlight();
    void DehighlightNow();

    /// Without a canvas group on its object a header does not fade.
    void ChangeAlphaWithScrollRect(float position, int headerNumber, int menusCount, int numOfVisibleMenus);
    void ChangeAlphaWithScrollRectNow(float position, int headerNumber, int menusCount, int numOfVisibleMenus);
    void ResetAppearance();

private:
    void OnWake() override;

    void FadeToward(float visibility, float share);

    bool isHighlighted = false;
    Color initialColor;
};

}  // namespace Tavrono
