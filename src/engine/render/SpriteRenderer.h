// Shows a sprite in the world: an unlit quad in its object's x-y plane, centred on it.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Handles.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    /// `size` is in world units. Without a sprite the quad is plain.
    SpriteRenderer(SpritePtr sprite, Vector2 size, Color color = {});

    bool facesCamera = false;
    /// Nothing in the world hides it.
    bool isAlwaysOnTop = false;

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }
    Vector2 Size() const { return size; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    SpritePtr sprite;
    Vector2 size{1};
    Color color;
};

}  // namespace engine
