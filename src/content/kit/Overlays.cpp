/*
 * Builds guidance that lies over the screen, and stores its parts in the fields of the view or
 * popup they belong to. Masks, fingers and hints go through Overlay, which leaves them inactive
 * and with an alpha of 0, so both must change before they show. SetUpBubble gives bubbles an alpha
 * and a scale of 0 instead.
 */
#include "content/kit/Overlays.h"

#include "content/kit/Panels.h"
#include "engine/canvas/Painter.h"
#include "ui/layout/FitToCanvas.h"

namespace kit {
namespace {

constexpr float FingerSize = 128;
/// Where finger.svg has its fingertip.
constexpr Vector2 Fingertip{0.385f, 0.93f};
constexpr float CutOutRadius = 40;

/// A plain colour with a hole where a sibling image lies, which fills in the hole's round corners.
class ImageWithHole : public engine::Image {
public:
    // Must be set before the first paint or late update, as both use it. It must also share this
    // image's parent, since Paint compares their local positions.
    Ref<engine::Image> hole;

    // Draws four strips around the hole: below and above at full width, then left and right
    // between them. They don't overlap, as a translucent colour would show darker there. In an
    // area from (-360, -640) to (360, 640), a hole from (0, 0) to (200, 100) leaves side strips
    // 360 and 160 wide.
    void Paint(engine::Painter& painter) const override {
        const Vector2 shift = hole->Object().LocalPosition() - Object().LocalPosition();
        const auto [min, max] = Rect().LocalRect();
        // Clamping keeps the strips inside this image when the hole reaches past its edge. A hole
        // wholly outside shrinks to nothing, and the strips cover everything.
        const Vector2 low = glm::clamp(hole->Rect().LocalRect().min + shift, min, max);
        const Vector2 high = glm::clamp(hole->Rect().LocalRect().max + shift, min, max);

        const engine::Rectangle sides[] = {{min, {max.x, low.y}},
                                           {{min.x, high.y}, max},
                                           {{min.x, low.y}, {low.x, high.y}},
                                           {{high.x, low.y}, {max.x, high.y}}};
        for (const auto& side : sides) painter.Draw(engine::QuadOver(side, GetColor()));
    }

private:
    // Passes on any change of colour, so that the corners keep matching the strips.
    void OnLateUpdate() override { hole->SetColor(GetColor()); }
};

template <class T>
T& Overlay(RectObject& rect) {
    Hidden(rect).Add<engine::CanvasGroup>().SetAlpha(0);
    return rect.Add<T>();
}

RectObject& FullScreen(Parent parent, const std::string& name) {
    auto& rect = Group(parent, name, {}, {720, 1280});
    rect.Add<FitToCanvas>();
    return rect;
}

// With the pivot on the fingertip, turning the picture leaves the tip in place.
RectObject& Finger(Parent parent) {
    auto& finger = Icon(parent, {}, FingerSize, "finger").Rect().SetPivot(Fingertip);
    finger.SetName("Finger");
    finger.SetLocalEuler({0, 0, 25});
    return finger;
}

engine::Image& RoundedPiece(RectObject& rect, const std::string& sprite, Color color) {
    constexpr float SpriteRadius = 32;
    auto& image = rect.Add<engine::Image>(engine::Sprite::Named(sprite, engine::Borders::All(SpriteRadius)),
                                          engine::Image::Type::Sliced);
    image.borderScale = CutOutRadius / SpriteRadius;
    image.SetColor(color);
    return image;
}

}  // namespace

TutorialViewMask& TutorialMask(Parent parent, const std::string& name) {
    auto& view = Overlay<TutorialViewMask>(FullScreen(parent, name));
    view.main = Group(view, "Main");

    auto& bg = Group(*view.main, "Background", {}).Add<ImageWithHole>();
    bg.SetColor(palette::Shade);
    view.bg = bg;
    view.mask = Group(*view.main, "CutOut", {});
    bg.hole = RoundedPiece(*view.mask, "cut-out", bg.GetColor());
    RoundedPiece(Group(*view.mask, "Frame").Stretch(Vector2(-2)), "frame", palette::White);

    // Clear images that catch the pointer. They start without a size, and `view.blocks` holds them
    // in the order of this list.
    auto& blocks = Group(bg, "Blocks");
    for (const auto* side : {"Top", "Bottom", "Right", "Left"}) {
        auto& block = Group(blocks, side, {}).Add<engine::Image>();
        block.SetColor(engine::colors::Clear);
        block.SetRaycastTarget(true);
        view.blocks.emplace_back(block.Rect());
    }
    return view;
}

TutorialViewTap& TapFinger(Parent parent, const std::string& name, At at) {
    auto& view = Overlay<TutorialViewTap>(Group(parent, name, at));
    view.duration = 0.4f;
    view.clickSplash = Icon(view, {}, 110, "ring", palette::White.WithAlpha(0.85f)).Rect();
    view.finger = Finger(view);
    return view;
}

TutorialViewMerge& MergeFinger(Parent parent, const std::string& name) {
    auto& view = Overlay<TutorialViewMerge>(FullScreen(parent, name));
    view.speed = 190;
    // The hand reaches down from above, with its tip on the drink's top: the level badges stand at the drinks' feet,
    // and the buttons under the board keep their captions clear.
    constexpr float TipHeight = 72;
    constexpr float Degrees = 160;
    // Turning by the angle takes `foot` to (0, -72), straight below the tip. Before the turn it is
    // about (-24.6, 67.7), or (-0.19, 0.53) of the picture, so the pivot becomes about (0.19,
    // 1.46), outside the picture. The overlay's position thus marks the drink's foot.
    const float angle = glm::radians(Degrees);
    // Where the drink's foot lies from the fingertip, in the picture's own frame before it turns.
    const Vector2 foot = Vector2(-std::sin(angle), -std::cos(angle)) * TipHeight;
    auto& finger = Finger(view).SetPivot(Fingertip + foot / FingerSize);
    finger.SetLocalEuler({0, 0, Degrees});
    view.finger = finger;
    return view;
}

HintPopup& Hint(Parent parent, const std::string& name, At at, Vector2 size, const std::string& text) {
    auto& hint = Overlay<HintPopup>(Group(parent, name, at, size));
    hint.canvasGroup = hint.Object().Get<engine::CanvasGroup>();

    auto& panel = Panel(hint, size);
    // The box ends 76 units above the panel's bottom, and the button's top is at 52, so 24 units
    // stay free between them.
    Paragraph(panel, {0, 26}, size - Vector2(70, 100), text, 36);
    hint.closeButton = Button(panel, name + "Ok", {0, 8, anchor::Bottom}, {200, 88}, palette::Green, "OK");
    return hint;
}

RectObject& Speech(Parent parent, At at, Vector2 size, Tail tail) {
    auto& bubble = Card(parent, at, size).Rect();
    if (tail == Tail::None) return bubble;

    // The tail's top reaches into the bubble and covers its outline.
    const float upward = tail == Tail::Up ? 1 : -1;
    // The tail is 32 high and its centre lies 10.4 outside the edge, so 5.6 units overlap the
    // bubble. The sprite is used as it is for Down and flipped for Up.
    const At tailAt{0, upward * 10.4f, tail == Tail::Up ? anchor::Top : anchor::Bottom};
    Picture(bubble, tailAt, {51.2f, 32}, engine::Sprite::Named("bubble-tail")).Rect().SetLocalScale({1, -upward, 1});
    return bubble;
}

void SetUpBubble(InfoPopup& popup, const std::string& text, Tail tail) {
    const Vector2 size = popup.Rect().Size();
    popup.canvasGroup = popup.Object().Add<engine::CanvasGroup>();
    popup.canvasGroup->SetAlpha(0);
    popup.popup = Speech(popup, {}, size, tail);
    popup.popup->SetLocalScale(0);
    popup.textField = Paragraph(*popup.popup, {}, size - Vector2(36, 24), text, 30);
}

}  // namespace kit
