/*
 * Builds the quads that show a sprite or plain colour in a rectangle. One style quad carries the
 * colour, sprite and offset, and each way of drawing copies it and sets corners and texture
 * coordinates. Sliced sprites are cut into up to nine patches, while simple and filled ones are
 * drawn as pieces of the whole picture.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using FillOrigin = Image::FillOrigin;

/// Draws pieces of a picture that lies over `rect`; their points run from 0 to 1 across it.
struct Pieces {
    // A reference, so the pieces must not outlive the painter they were made with.
    const Painter& painter;
    Rectangle rect;
    Quad style;

    void Draw(const std::array<Vector2, 4>& points) const {
        Quad quad = style;
        // The same points serve as texture coordinates and as places in the rectangle, so a
        // partial fill cuts the picture rather than squeezing it.
        quad.uvs = points;
        for (std::size_t i = 0; i < points.size(); ++i) quad.corners[i] = {rect.min + rect.Size() * points[i], 0};
        painter.Draw(quad);
    }

    void Draw(Vector2 min, Vector2 max) const { Draw({min, {min.x, max.y}, max, {max.x, min.y}}); }
};

void DrawBar(const Pieces& pieces, LayoutAxis axis, FillOrigin origin, float amount) {
    Vector2 min{0}, max{1};
    if (origin == FillOrigin::Right || origin == FillOrigin::Top) {
        // With an amount of 0.3 from the right, the bar runs from 0.7 to 1.
        min[axis] = 1 - amount;
    } else {
        max[axis] = amount;
    }
    pieces.Draw(min, max);
}

/// In turns, clockwise from the top.
float TurnOf(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.25f;
        case FillOrigin::Bottom: return 0.5f;
        case FillOrigin::Left: return 0.75f;
        default: return 0;
    }
}

/// Where a clock's hand meets the edge of the picture.
Vector2 EdgePoint(float turn) {
    // Sine for x and cosine for y make turn 0 point up and growing turns run clockwise. Dividing
    // by the larger part moves the point from a circle to the square's edge: an eighth of a turn
    // gives the corner (1, 1).
    const Vector2 direction{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)};
    return anchor::Center + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// One quad for each quarter: the centre, the quarter's start, the picture's corner and the quarter's end.
void DrawSector(const Pieces& pieces, FillOrigin origin, bool isClockwise, float amount) {
    constexpr float Quarter = 0.25f;
    const auto at = [&](float share) {
        // Shares beyond the amount stop at it. For 0.3, the second quad starts at 0.25 and has
        // both its other edge points at 0.3, so it shrinks to a triangle.
        return EdgePoint(TurnOf(origin) + std::min(share, amount) * (isClockwise ? 1 : -1));
    };
    for (float start = 0; start < amount; start += Quarter) {
        pieces.Draw({anchor::Center, at(start), at(start + Quarter / 2), at(start + Quarter)});
    }
}

void DrawSliced(const Painter& painter, const Rectangle& rect, const Quad& style, float borderScale) {
    const Borders& borders = style.sprite->GetBorders();
    const Vector2 low{borders.left, borders.bottom};
    const Vector2 high{borders.right, borders.top};
    // The lower bound avoids a division by zero for a sprite without borders on one axis, and
    // makes the room there so large that it sets no limit.
    const Vector2 room = rect.Size() / glm::max(low + high, 1e-3f);
    // One scale for both axes keeps the corners in proportion. Borders of 20 and 20 in a width of
    // 30 leave room for 0.75, so each becomes 15 wide.
    const float scale = std::min({borderScale, room.x, room.y});

    const Vector2 size = style.sprite->Size();
    const std::array<Vector2, 4> lines{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // Taken from the unscaled borders, so a corner shows the same part of the sprite however far
    // it is shrunk.
    const std::array<Vector2, 4> uvs{Vector2(0), low / size, 1.0f - high / size, Vector2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rectangle patch{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            // A missing border, or a middle squeezed to nothing, leaves an empty patch.
            if (patch.Width() <= 0 || patch.Height() <= 0) continue;

            Quad quad = style;
            quad.corners = QuadOver(patch, {}).corners;
            quad.SetUvs({{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
            quad.spriteScale = scale;
            painter.Draw(quad);
        }
    }
}

}  // namespace

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    // The fill amount is left as it was.
    type = Type::Filled;
    fillMethod = method;
    fillOrigin = origin;
    isClockwise = clockwise;
}

Rectangle Image::PictureRect() const {
    const Rectangle rect = Rect().LocalRect();
    if (!sprite || !preservesAspect) return rect;

    const Vector2 room = rect.Size() / sprite->Size();
    // The smaller ratio makes the picture fit on both axes. A sprite of 50 by 50 in a rectangle of
    // 200 by 100 has ratios 4 and 2, and so is drawn 100 by 100 in the middle.
    const Vector2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Paint(Painter& painter) const {
    if (Rect().Size().x <= 0 || Rect().Size().y <= 0) return;

    Quad style = QuadOver({}, GetColor(), sprite.get());
    style.textureOffset = textureOffset;
    // A sliced image whose sprite has no borders goes on below and is drawn as one whole picture.
    if (type == Type::Sliced && sprite && sprite->GetBorders() != Borders{}) {
        return DrawSliced(painter, Rect().LocalRect(), style, borderScale);
    }

    const Pieces pieces{painter, PictureRect(), style};
    // The exact comparisons work because SetFillAmount clamps to 0 and 1. A full radial fill thus
    // takes one quad instead of four.
    if (type != Type::Filled || fillAmount == 1) return pieces.Draw(Vector2(0), Vector2(1));
    if (fillAmount == 0) return;
    if (fillMethod == FillMethod::Radial) return DrawSector(pieces, fillOrigin, isClockwise, fillAmount);
    DrawBar(pieces, fillMethod == FillMethod::Horizontal ? Horizontal : Vertical, fillOrigin, fillAmount);
}

}  // namespace engine
