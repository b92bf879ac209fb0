/*
 * Assembles buttons from child pieces and stores those pieces in the button's fields. AddTouchArea
 * comes first, because it makes the face that later pieces stand on; the look follows, then the
 * caption, then the icon. That order matters: AddIconPlace reads the caption to choose its layout,
 * and AddShine needs the image that SetTinted stored. Many measures are shares of the button's
 * rectangle, which must have its size beforehand.
 */
#include "content/kit/Buttons.h"

#include <algorithm>

#include "content/kit/Widgets.h"
#include "engine/canvas/ShineEffect.h"
#include "foundation/currency/AdaptivePriceView.h"
#include "ui/animation/AttractAnimationScale.h"
#include "ui/buttons/HyperCasualButtonPrice.h"
#include "ui/buttons/HyperCasualButtonScrollRectDetector.h"
#include "ui/buttons/Toggle.h"

namespace kit {
namespace {

constexpr Color PressTint{0.84f, 0.84f, 0.84f, 1};
constexpr Color InactiveFace = Color::Hex(0xABA6C4);

// Shares of a button's height.
constexpr float LipLift = 0.05f;
constexpr float CaptionSize = 0.5f;
constexpr float SideMargin = 0.18f;
constexpr float LoneIconSize = 0.68f;
constexpr float SideIconSize = 0.6f;

/// The middle of the face, which lies above the lip.
float FaceCenter(const HyperCasualButton& button) {
    return std::min(button.Rect().Size().y * LipLift, 6.0f);
}

// The bottom inset is three lifts and the top one is a single lift, so the caption's middle lies
// one lift above the button's, level with the icon. At a height of 100 the insets are 15 and 5.
// `button.text` must be set first.
void InsetCaption(HyperCasualButton& button, float leftInset) {
    const float margin = std::min(button.Rect().Size().y * SideMargin, 22.0f);
    const float lift = FaceCenter(button);
    button.Text().Rect().SetOffsets({std::max(margin, leftInset), 3 * lift}, {-margin, -lift});
}

/// Makes room for an icon, and gives the rectangle that it stands in.
RectObject& AddIconPlace(HyperCasualButton& button) {
    const Vector2 size = button.Rect().Size();
    const float side = std::min(size.x, size.y);
    // The rules fill some captions in later, so a wide button keeps room for one.
    const bool hasCaption = button.text && (!button.Text().Text().empty() || size.x >= 2 * size.y);
    // Without a caption the icon is larger and centred. A 200 by 88 button with an empty caption
    // still counts as captioned; a square one does not.
    if (!hasCaption) {
        return Group(button, "IconPlace", {0, FaceCenter(button)}, Vector2(side * LoneIconSize));
    }

    // With a side of 100 the icon is 60 and the margin 21.6: the icon's centre lies 51.6 from the
    // left edge, and the caption starts at 87.6.
    const float icon = side * SideIconSize;
    const float margin = side * SideMargin * 1.2f;
    InsetCaption(button, margin + icon + 6);
    return Group(button, "IconPlace", {margin + icon / 2, FaceCenter(button), anchor::Left}, Vector2(icon));
}

}  // namespace

// A side shorter than MinTouchSize gets a negative inset: 60 gives -12 at both ends, which makes
// 84. Longer sides get 0, so there the touch area ends with the button.
void AddTouchArea(HyperCasualButton& button) {
    const Vector2 size = button.Rect().Size();
    button.baseRect = Group(button.Object(), "Face");
    button.scale = {0.92f, 1.08f};

    // Apart from the face, which shrinks away from under the finger.
    auto& touchArea = Group(button.Object(), "TouchArea").Stretch(glm::min(size - MinTouchSize, 0.0f) / 2.0f);
    auto& catcher = touchArea.Add<engine::Image>();
    catcher.SetColor(engine::colors::Clear);
    catcher.SetRaycastTarget(true);
    button.Object().Add<HyperCasualButtonScrollRectDetector>();
}

// Reads the image's colour at this moment, so the image needs its final colour first; recolouring
// it afterwards leaves `pressedColor` as it was.
void SetTinted(HyperCasualButton& button, engine::Image& image) {
    button.images = {image};
    button.pressedColor = image.GetColor() * PressTint;
    button.inactiveColor = InactiveFace;
}

void AddBlock(HyperCasualButton& button, Color color) {
    auto& face = Block(button, {}, button.Rect().Size(), color);
    face.Rect().Stretch();
    SetTinted(button, face);
    button.indicator = Indicator(button);
}

engine::Label& AddCaption(HyperCasualButton& button, const std::string& caption, float leftInset, float size) {
    button.text = Label(button, {}, {}, caption, {.size = size > 0 ? size : button.Rect().Size().y * CaptionSize});
    button.Text().Rect().Stretch();
    InsetCaption(button, leftInset);
    return button.Text();
}

engine::Image& AddIcon(HyperCasualButton& button, const std::string& icon) {
    button.iconRect = AddIconPlace(button);
    auto& image = button.iconRect->Add<engine::Image>(engine::Sprite::Named(icon));
    image.SetPreserveAspect(true);
    // AddBlock made the badge before the icon existed, so the badge moves to the end of the face's
    // children to be drawn over it.
    if (button.indicator) button.indicator->SetSiblingIndex(static_cast<int>(button.BaseRect().Children().size()));
    return image;
}

void AddShine(HyperCasualButton& button) {
    button.images.at(0)->Object().Add<engine::ShineEffect>();
}

RectObject& Indicator(Parent parent) {
    auto& badge = Hidden(Group(parent, "Indicator", {-8, -8, anchor::TopRight}, {42, 42}));
    Icon(badge, {}, 42, "new-badge");
    auto& pulse = badge.Add<AttractAnimationScale>();
    pulse.scaleMultiplier = 1.18f;
    pulse.duration = 0.7f;
    pulse.delay = 0.3f;
    return badge;
}

VideoIcons AddVideoIcons(HyperCasualButton& button) {
    auto& place = AddIconPlace(button);
    const float size = place.Size().x;
    button.iconRect = place;
    return {Icon(place, {}, size, "video"), Hidden(Icon(place, {}, size, "loader")),
            Hidden(Icon(place, {}, size, "check"))};
}

void AddCloseLook(HyperCasualButton& button) {
    SetTinted(button, Ball(button, {}, 78, palette::Red));
    Icon(button, {0, 2}, 42, "close");
}

HyperCasualButtonPrice& PriceButton(Parent parent, const std::string& name, At at, Vector2 size, Color color) {
    auto& button = Button<HyperCasualButtonPrice>(parent, name, at, size, color);
    button.priceView = PriceView(button, {0, FaceCenter(button)}, {size.x, size.y * 0.6f});
    return button;
}

Toggle& Switch(Parent parent, const std::string& name, At at) {
    auto& toggle = BareButton<Toggle>(parent, name, at, {170, 76});
    toggle.scale = {0.96f, 1.04f};

    auto& track = Card(toggle, {}, {170, 64}, palette::Locked, 32);
    toggle.fill = Hidden(Pill(track, {4, 0, anchor::Left}, {162, 56}, palette::Green));
    // Pivoted on its left edge, the fill grows rightwards as its x scale goes from 0 to 1. At 1 it
    // spans 4 to 166 of the track's 170.
    toggle.fill->Rect().SetPivot(anchor::Left).SetLocalScale({0, 1, 1});

    auto& handle = Block(toggle, {-41, 0}, {92, 78}, palette::Cream);
    SetTinted(toggle, handle);
    toggle.handle = handle.Rect();
    toggle.handleText = Label(handle, {0, 4}, {72, 44}, "OFF", {32, palette::Ink});
    return toggle;
}

}  // namespace kit
