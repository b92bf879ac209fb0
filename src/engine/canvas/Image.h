// Shows a sprite in its rectangle, or a plain colour when it has none.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Handles.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type {
        Simple,
        /// The sprite's borders keep their size, and shrink together when the rectangle is too small for them.
        Sliced,
        /// Only the share FillAmount of the picture shows.
        Filled,
    };

    enum class FillMethod { Horizontal, Vertical, Radial };
    /// Where a fill starts. A horizontal one takes Left or Right, a vertical one Bottom or Top, a radial one any.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Image() = default;
    explicit Image(SpritePtr sprite, Type type = Type::Simple) : sprite(std::move(sprite)), type(type) {}

    /// Canvas units per unit of a sliced sprite's borders.
    float borderScale = 1;
    /// Shifts the picture, which then repeats.
    Vector2 textureOffset;

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }

    Type GetType() const { return type; }
    void SetType(Type newType) { type = newType; }

    /// The picture is fitted into the rectangle instead of stretched over it. Not for sliced images.
    bool PreservesAspect() const { return preservesAspect; }
    void SetPreserveAspect(bool preserves) { preservesAspect = preserves; }

    /// Makes this a filled image.
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

private:
    Rectangle PictureRect() const;

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preservesAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool isClockwise = true;
    float fillAmount = 1;
};

}  // namespace engine
