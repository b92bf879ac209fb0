// The kit's buttons. Each builder takes the class of the button, and names its object plainly: "Play", "Close".
// Further pieces go on a button by giving it as their parent. One that is not interactive turns grey.
#pragma once

#include "content/kit/Basics.h"
#include "ui/buttons/HyperCasualButton.h"

class HyperCasualButtonPrice;
class HyperCasualButtonRewardedVideo;
class Toggle;

namespace kit {

/// However small a button looks, it takes presses over at least this much.
inline constexpr float MinTouchSize = 84;

// What the builders below are made of, for buttons of other shapes.

/// Gives a button its touch area and an empty face of its own size.
void AddTouchArea(HyperCasualButton& button);
/// Makes an image the one that a press tints and that greys out.
void SetTinted(HyperCasualButton& button, engine::Image& image);
/// A block in this colour, and a hidden indicator badge.
void AddBlock(HyperCasualButton& button, Color color);
/// The caption; it leaves `leftInset` free for an icon. A `size` of 0 follows the button's height.
engine::Label& AddCaption(HyperCasualButton& button, const std::string& caption, float leftInset = 0, float size = 0);
/// The icon that can wiggle: on the left of the caption if there is one, and otherwise in the middle.
engine::Image& AddIcon(HyperCasualButton& button, const std::string& icon);
/// A band of light that sweeps over the button while it is interactive.
void AddShine(HyperCasualButton& button);
/// The red dot that calls for attention, on its parent's top right corner. It starts hidden.
RectObject& Indicator(Parent parent);

struct VideoIcons {
    engine::Image& video;
    engine::Image& loader;
    engine::Image& watched;
};

/// The three share one parent, which stands where AddIcon would put an icon.
VideoIcons AddVideoIcons(HyperCasualButton& button);
void AddCloseLook(HyperCasualButton& button);

/// A button without a look.
template <class T = HyperCasualButton>
T& BareButton(Parent parent, const std::string& name, At at, Vector2 size) {
    auto& button = Group(parent, name, at, size).template Add<T>();
    AddTouchArea(button);
    return button;
}

template <class T = HyperCasualButton>
T& Button(Parent parent, const std::string& name, At at, Vector2 size, Color color, const std::string& caption = "") {
    auto& button = BareButton<T>(parent, name, at, size);
    AddBlock(button, color);
    AddCaption(button, caption);
    return button;
}

/// Square. Its picture is `button.iconRect->Get<engine::Image>()`.
template <class T = HyperCasualButton>
T& IconButton(Parent parent, const std::string& name, At at, Color color, const std::string& icon, float size = 104) {
    auto& button = BareButton<T>(parent, name, at, Vector2(size));
    AddBlock(button, color);
    [[maybe_unused]] auto& image = AddIcon(button, icon);
    if constexpr (requires { button.iconField; }) button.iconField = image;
    return button;
}

/// A red ball with a cross, on the top right corner of its parent unless told otherwise.
template <class T = HyperCasualButton>
T& CloseButton(Parent parent, const std::string& name = "Close", At at = {-18, -18, anchor::TopRight}) {
    auto& button = BareButton<T>(parent, name, at, Vector2(MinTouchSize));
    AddCloseLook(button);
    return button;
}

/// Purple, with the video sign, the loader and the watched mark. The caller includes T's header.
template <class T = HyperCasualButtonRewardedVideo>
T& VideoButton(Parent parent, const std::string& name, At at, Vector2 size, const std::string& caption = "") {
    auto& button = Button<T>(parent, name, at, size, palette::Purple, caption);
    const auto icons = AddVideoIcons(button);
    button.videoIcon = icons.video;
    button.loader = icons.loader;
    button.arrowIcon = icons.watched;
    AddShine(button);
    return button;
}

HyperCasualButtonPrice& PriceButton(Parent parent, const std::string& name, At at, Vector2 size,
                                    Color color = palette::Green);

/// An ON/OFF switch, 170 by 76, that stands at OFF. Its owner wires the click.
Toggle& Switch(Parent parent, const std::string& name, At at);

}  // namespace kit
