// The kit's smallest pieces: groups, pictures, rounded shapes and labels. None of them catches the pointer.
#pragma once

#include <string>

#include "content/kit/Palette.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Sprite.h"
#include "foundation/Vocabulary.h"

class HyperCasualButton;

namespace anchor = engine::anchor;

namespace kit {

/// What a piece is put on: an object, a component's object, or the face of a button, which moves when it is pressed.
class Parent {
public:
    Parent(SceneObject& object) : object(object) {}
    Parent(const Component& component) : object(component.Object()) {}
    Parent(const HyperCasualButton& button);

    SceneObject* operator->() const { return &object; }

private:
    SceneObject& object;
};

/// Where a piece's centre lies, from a point of its parent: {0, 120}, or {70, -150, anchor::TopLeft}.
struct At {
    At(float x = 0, float y = 0, Vector2 from = anchor::Center) : position(x, y), from(from) {}
    At(Vector2 position, Vector2 from = anchor::Center) : position(position), from(from) {}

    Vector2 position;
    Vector2 from;
};

RectObject& Group(Parent parent, const std::string& name, At at, Vector2 size = {});
/// As large as its parent.
RectObject& Group(Parent parent, const std::string& name);

/// Stretched to `size`. Without a sprite it is a plain rectangle.
engine::Image& Picture(Parent parent, At at, Vector2 size, engine::SpritePtr sprite, Color tint = palette::White);
/// Fitted into a square. `name` is a file of assets/sprites/.
engine::Image& Icon(Parent parent, At at, float size, const std::string& name, Color tint = palette::White);
/// The same for any sprite, or for one that is set later.
engine::Image& Icon(Parent parent, At at, float size, engine::SpritePtr sprite = nullptr);

/// A flat rounded rectangle.
engine::Image& Plate(Parent parent, At at, Vector2 size, Color color = palette::Sand, float radius = 22);
/// A plate with fully round ends; a square one is a disc.
engine::Image& Pill(Parent parent, At at, Vector2 size, Color color = palette::Shade);
/// A plate with an ink outline. The image is the inside, and may be recoloured.
engine::Image& Card(Parent parent, At at, Vector2 size, Color color = palette::White, float radius = 24);
/// The glossy, raised block that buttons are made of. The image is the face, and may be recoloured.
engine::Image& Block(Parent parent, At at, Vector2 size, Color color);
/// A glossy ball with an ink outline. The image may be recoloured.
engine::Image& Ball(Parent parent, At at, float diameter, Color color);
/// Slowly turning rays with a glow, to stand behind a reward.
RectObject& Rays(Parent parent, At at, float diameter, Color color = palette::White.WithAlpha(0.3f));

enum class Align { Left, Center, Right };

struct TextStyle {
    /// The text shrinks from this size to fit its box.
    float size = 32;
    /// Light colours get an ink outline and dark ones none.
    Color color = palette::White;
    Align align = Align::Center;
    bool wraps = false;
};

/// <sprite=0> is the coin, <sprite=1> the video sign, <sprite=2> the gem and <sprite=3> experience.
engine::Label& Label(Parent parent, At at, Vector2 box, const std::string& text, const TextStyle& style = {});
/// The same on a rectangle that is already there.
engine::Label& AddLabel(RectObject& rect, const std::string& text, const TextStyle& style = {});
/// Readies a label for a text from outside the game, a server's or a notification's: it wraps, shrinks no smaller than
/// is readable, and ends in an ellipsis within its box.
engine::Label& OutsideText(engine::Label& label);
/// Wrapping ink text, for a cream panel.
engine::Label& Paragraph(Parent parent, At at, Vector2 box, const std::string& text, float size = 32);

/// Deactivates a piece that starts out of sight, and hands it on.
template <class Piece>
Piece& Hidden(Piece& piece) {
    if constexpr (std::is_base_of_v<SceneObject, Piece>) {
        piece.SetActive(false);
    } else {
        piece.Object().SetActive(false);
    }
    return piece;
}

}  // namespace kit
