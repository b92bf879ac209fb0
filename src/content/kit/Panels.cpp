/*
 * Builds windows, popups and the panels and ribbons inside them, and finds the canvas layers they
 * stand on. Order of building is order of drawing here: a backdrop goes in before the panel, and a
 * ribbon's tails before its block. SetUpWindow and SetUpPopup prepare a component that is already
 * on its object.
 */
#include "content/kit/Panels.h"

#include <algorithm>

#include "content/SharedEffects.h"
#include "ui/windows/UI.h"
#include "ui/windows/UIWindow.h"

namespace kit {
namespace {

constexpr float WindowAnimTime = 0.35f;
/// Keeps the screen covered while a window scales in, and down to the bottom behind the banner.
constexpr Vector2 BackdropReach{100, 260};
constexpr float RibbonHeight = 104;

// The tail is mirrored on the right, and its centre lies a little outside and below the middle of
// the ribbon's end. For a ribbon 104 high it is about 75 high, 10.5 out and 23 down.
void AddTail(RectObject& ribbon, Vector2 side, Color color) {
    const float height = std::min(ribbon.Size().y * 0.72f, 96.0f);
    const float outward = side == anchor::Left ? -1 : 1;
    const At at{outward * height * 0.14f, -ribbon.Size().y * 0.22f, side};
    auto& tail = Picture(ribbon, at, {height * 1.2f, height}, engine::Sprite::Named("ribbon-tail"), color);
    tail.Rect().SetLocalScale({-outward, 1, 1});
}

}  // namespace

RectObject& ContentLayer(const content::Stage& stage) {
    return stage.Get<UI>().Content();
}

// A child of the root canvas must already bear TopLayerName, since the search result is used
// directly.
RectObject& TopLayer(const content::Stage& stage) {
    const auto& layers = stage.Get<UI>().CanvasRect().Children();
    return *(*std::ranges::find(layers, TopLayerName, &SceneObject::Name))->AsRect();
}

engine::Image& Backdrop(Parent parent, Color color) {
    auto& image = Group(parent, "Backdrop").Stretch(-BackdropReach).Add<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(true);
    return image;
}

engine::Label& Ribbon(Parent parent, At at, Vector2 size, const std::string& title, Color color) {
    auto& ribbon = Group(parent, "Ribbon", at, size);
    AddTail(ribbon, anchor::Left, color);
    AddTail(ribbon, anchor::Right, color);
    Block(ribbon, {}, size, color);
    return Label(ribbon, {0, 6}, size - Vector2(48, 26), title, {.size = std::min(size.y * 0.54f, 64.0f)});
}

RectObject& Panel(Parent parent, Vector2 size, const std::string& title, Color ribbon, At at) {
    auto& panel = Group(parent, "Panel", at, size);
    const auto sprite = engine::Sprite::Named("panel", engine::Borders{52, 62, 52, 56});
    panel.Add<engine::Image>(sprite, engine::Image::Type::Sliced).SetRaycastTarget(true);
    if (!title.empty()) {
        // The ribbon's centre is 8 units below the panel's top edge, so 44 of its 104 units stand
        // above the panel.
        Ribbon(panel, {0, RibbonHeight / 2 - 60, anchor::Top}, {size.x * 0.62f, RibbonHeight}, title, ribbon);
    }
    return panel;
}

void SetUpWindow(UIWindow& window) {
    window.Object().Add<engine::CanvasGroup>();
    window.animTime = WindowAnimTime;
    window.closeOnStart = true;
}

void SetUpPopup(UIPopup& popup) {
    popup.canvasGroup = popup.Rect().Stretch().Add<engine::CanvasGroup>();
    // Added before any content, so that the panel is drawn over it.
    Backdrop(popup);
    // The fireworks go off over the interface, so they end before they could cover the popup's text.
    popup.OnOpened.Add(popup, content::EndFireworks);
}

engine::CanvasGroup& Page(Parent parent, const std::string& name) {
    return Group(parent, name).Add<engine::CanvasGroup>();
}

}  // namespace kit
