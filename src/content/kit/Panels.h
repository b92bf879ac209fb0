// The kit's large pieces: windows, popups, and the cream panels and ribbons that they are made of.
#pragma once

#include "content/Stage.h"
#include "content/kit/Buttons.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/popups/UIPopup.h"

class UIWindow;

namespace kit {

// The root canvas, from the back: the shared dimmer, the content layer, the top layer, the counters with their
// particles. The counters take the top 110 units of the screen, on the left and on the right, over everything.

inline constexpr auto TopLayerName = "TopLayer";

/// For windows and popups. It ends above the banner, and what is built later is drawn later.
RectObject& ContentLayer(const content::Stage& stage);
/// How high the middle of the board stands above the bottom of the content layer. On a 9:16 screen that is the
/// layer's middle; taller screens show more sky, while the board keeps its place over the bottom.
inline constexpr float BoardMiddleY = 590;
/// The whole screen, above every window: for covers, the banner's place, developers' tools and the device's dialogs.
RectObject& TopLayer(const content::Stage& stage);

/// A dimmer of its parent's own that reaches over the whole screen and catches the pointer. Add it first.
engine::Image& Backdrop(Parent parent, Color color = palette::Dimmer);

/// A block between two tails. The label's parent is the ribbon.
engine::Label& Ribbon(Parent parent, At at, Vector2 size, const std::string& title, Color color = palette::Red);

/// A cream panel that catches the pointer. A title stands on a ribbon that reaches 60 units down into the panel.
RectObject& Panel(Parent parent, Vector2 size, const std::string& title = "", Color ribbon = palette::Red, At at = {});

void SetUpWindow(UIWindow& window);
void SetUpPopup(UIPopup& popup);

/// An empty window that fills the content layer and starts closed.
template <class T>
T& Window(const content::Stage& stage, const std::string& name) {
    auto& window = Group(ContentLayer(stage), name).template Add<T>();
    SetUpWindow(window);
    return window;
}

/// Makes the root of a template a popup with a backdrop. The caller gives it its `content`.
template <class T>
T& Popup(RectObject& root) {
    auto& popup = root.Add<T>();
    SetUpPopup(popup);
    return popup;
}

/// The same, with a panel as its content and a close button.
template <class T>
T& Popup(RectObject& root, Vector2 size, const std::string& title, Color ribbon = palette::Red) {
    auto& popup = Popup<T>(root);
    auto& panel = Panel(root, size, title, ribbon);
    static_cast<UIPopup&>(popup).content = panel;
    static_cast<UIPopup&>(popup).closeButton = CloseButton(panel);
    return popup;
}

/// A page of a window made of pages; it fills its parent.
engine::CanvasGroup& Page(Parent parent, const std::string& name);

}  // namespace kit
