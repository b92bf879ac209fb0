// Takes a graphic's quads in its local space, and adds them to a draw list with the place, fade, clip and effects it
// has.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace engine {

class ShadowEffect;
class ShineEffect;

/// A quad over `rect` that shows all of its sprite.
Quad QuadOver(const Rectangle& rect, Color color, const Sprite* sprite = nullptr);

class Painter {
public:
    Painter(DrawList& list, const Matrix& matrix, float opacity = 1, const std::optional<Rectangle>& clip = {})
        : list(list), matrix(matrix), opacity(opacity), clip(clip) {}

    /// A painter for the same graphic's shadow.
    Painter ShadowOf(const ShadowEffect& shadow) const;
    /// Lights what is drawn from here on, when the shine is crossing `rect`.
    void Light(const ShineEffect& effect, const Rectangle& rect);

    /// For a group that is prepared while hidden: its quads say so, and while `isHidden` they are only to be given
    /// pixels, however faint they are.
    void Prepare(bool isHidden);

    bool IsShadow() const { return shadowColor.has_value(); }
    float Opacity() const { return opacity; }

    void Draw(Quad quad) const;

private:
    DrawList& list;
    Matrix matrix;
    float opacity;
    std::optional<Rectangle> clip;
    std::optional<Color> shadowColor;
    /// A local point's distance from the band of light is the dot product of this with (x, y, 1).
    Vector3 band;
    float shineStrength = 0;
    bool isPrepared = false;
    bool isHidden = false;
};

}  // namespace engine
