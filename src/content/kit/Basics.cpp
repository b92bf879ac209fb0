/*
 * Makes the basic shapes and texts from which the screens are composed. Nearly everything goes
 * through Group, which adds a rect under a parent, and then puts an image or a label on it.
 * Rounded shapes share a few sliced sprites whose borders are scaled to the wanted radius, and the
 * colour is applied as a tint. The functions return what they made, so that callers can nest
 * further pieces in it or adjust it.
 */
#include "content/kit/Basics.h"

#include <algorithm>

#include "engine/canvas/ShadowEffect.h"
#include "ui/animation/RotatorZ.h"
#include "ui/buttons/HyperCasualButton.h"

using engine::Borders;
using engine::Image;
using engine::Sprite;

namespace kit {
namespace {

/// Of round.svg and frame.svg.
constexpr float RoundRadius = 32;

/// Of block-face.svg and block-trim.svg.
constexpr float BlockHeight = 104;
constexpr Borders BlockBorders{36, 44, 36, 44};

constexpr float TextOutline = 0.11f;
// A share of the font size: text of size 28 gets its shadow 1.68 units below.
constexpr float TextShadow = 0.06f;
constexpr float SmallestText = 14;
constexpr float SmallestReadableText = 24;

Image& Sliced(RectObject& rect, const std::string& sprite, Borders borders, float borderScale, Color color) {
    auto& image = rect.Add<Image>(Sprite::Named(sprite, borders), Image::Type::Sliced);
    image.borderScale = borderScale;
    image.SetColor(color);
    return image;
}

// The sprite's corners have a radius of 32, so a wanted radius of 16 scales the borders by 0.5.
Image& Rounded(RectObject& rect, Color color, float radius) {
    return Sliced(rect, "round", Borders::All(RoundRadius), radius / RoundRadius, color);
}

// The strongest channel decides, not the perceived brightness, so a pure red or blue counts as
// light as well.
bool IsLight(Color color) {
    return std::max({color.r, color.g, color.b}) > 0.75f;
}

Vector2 AnchorOf(Align align) {
    return align == Align::Left ? anchor::Left : align == Align::Right ? anchor::Right : anchor::Center;
}

}  // namespace

// Whatever is added to a button goes into its base rect when it has one, and otherwise straight
// onto its object.
Parent::Parent(const HyperCasualButton& button) : object(button.baseRect ? *button.baseRect : button.Object()) {}

RectObject& Group(Parent parent, const std::string& name, At at, Vector2 size) {
    return parent->AddRect(name, at.position, size).SetAnchor(at.from);
}

// Without a place the group fills its parent. Passing even an empty {} picks the overload above,
// which anchors it at a point instead.
RectObject& Group(Parent parent, const std::string& name) {
    return parent->AddRect(name).Stretch();
}

Image& Picture(Parent parent, At at, Vector2 size, engine::SpritePtr sprite, Color tint) {
    auto& image = Group(parent, "Picture", at, size).Add<Image>(std::move(sprite));
    image.SetColor(tint);
    return image;
}

Image& Icon(Parent parent, At at, float size, const std::string& name, Color tint) {
    auto& image = Icon(parent, at, size, Sprite::Named(name));
    image.SetColor(tint);
    return image;
}

// The size is that of a square box. A picture that is not square is fitted into it undistorted.
Image& Icon(Parent parent, At at, float size, engine::SpritePtr sprite) {
    auto& image = Group(parent, "Icon", at, Vector2(size)).Add<Image>(std::move(sprite));
    image.SetPreserveAspect(true);
    return image;
}

Image& Plate(Parent parent, At at, Vector2 size, Color color, float radius) {
    return Rounded(Group(parent, "Plate", at, size), color, radius);
}

// Half the shorter side makes the ends fully round, and a square becomes a disc: 46 by 46 gives a
// radius of 23.
Image& Pill(Parent parent, At at, Vector2 size, Color color) {
    return Plate(parent, at, size, color, std::min(size.x, size.y) / 2);
}

Image& Card(Parent parent, At at, Vector2 size, Color color, float radius) {
    auto& card = Rounded(Group(parent, "Card", at, size), color, radius);
    // A little larger, so that no fringe of the card's colour shows around it.
    auto& outline = Group(card, "Outline").Stretch(Vector2(-1));
    // The outline reaches one unit further out on each side, so its radius is one larger too,
    // which keeps its corners concentric with the card's.
    Sliced(outline, "frame", Borders::All(RoundRadius), (radius + 1) / RoundRadius, palette::Ink);
    return card;
}

Image& Block(Parent parent, At at, Vector2 size, Color color) {
    // The corners follow the shorter side within limits. A height of 104 gives 1, the sell area's
    // 146 would give 1.4 and is held at 1.2, and a side of 20 is raised from 0.19 to 0.3.
    const float scale = std::clamp(std::min(size.x, size.y) / BlockHeight, 0.3f, 1.2f);
    auto& face = Sliced(Group(parent, "Block", at, size), "block-face", BlockBorders, scale, color);
    // The trim uses the same borders and scale as the face, or their corners would not line up.
    Sliced(Group(face, "Trim"), "block-trim", BlockBorders, scale, palette::White);
    return face;
}

Image& Ball(Parent parent, At at, float diameter, Color color) {
    auto& face = Picture(parent, at, Vector2(diameter), Sprite::Named("ball-face"), color);
    Group(face, "Trim").Add<Image>(Sprite::Named("ball-trim"));
    return face;
}

RectObject& Rays(Parent parent, At at, float diameter, Color color) {
    auto& rays = Group(parent, "Rays", at, Vector2(diameter));
    // Only the rays turn, and the glow under the same group stands still. The glow has twice the
    // rays' opacity, capped at 1, so 0.55 becomes 1.
    Icon(rays, {}, diameter, "rays", color).Object().Add<RotatorZ>().speed = -18;
    Icon(rays, {}, diameter * 0.7f, "glow", color.WithAlpha(std::min(1.0f, color.a * 2)));
    return rays;
}

engine::Label& Label(Parent parent, At at, Vector2 box, const std::string& text, const TextStyle& style) {
    return AddLabel(Group(parent, "Label", at, box), text, style);
}

engine::Label& AddLabel(RectObject& rect, const std::string& text, const TextStyle& style) {
    auto& label = rect.Add<engine::Label>(text, style.size);
    label.SetColor(style.color);
    label.SetAlignment(AnchorOf(style.align));
    label.SetWrapping(style.wraps);
    // The lower limit must not exceed the font size itself, so a text of size 12 may shrink to 12
    // and not to 14.
    label.SetShrinkToFit(std::min(SmallestText, style.size));
    // Light text gets a dark outline and a shadow to stand out from whatever is behind it, while
    // darker text is left plain.
    if (IsLight(style.color)) {
        label.SetOutline(palette::Ink, TextOutline);
        label.Object().Add<engine::ShadowEffect>(palette::Ink, Vector2(0, -style.size * TextShadow));
    }
    return label;
}

// Replaces the wrapping and the shrink limit that AddLabel has set. The text shrinks no further
// than 24, or its own size if that is smaller, and what still does not fit ends in an ellipsis.
engine::Label& OutsideText(engine::Label& label) {
    label.SetWrapping(true);
    label.SetShrinkToFit(std::min(SmallestReadableText, label.FontSize()));
    label.SetEllipsis(true);
    return label;
}

engine::Label& Paragraph(Parent parent, At at, Vector2 box, const std::string& text, float size) {
    return Label(parent, at, box, text, {.size = size, .color = palette::Ink, .wraps = true});
}

}  // namespace kit
