// A picture on the graphics processor that can be drawn into and read back. It starts out clear.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace engine {

class Canvas;

class RenderTarget {
public:
    /// Gets none when the pixels could not be read, as without a Renderer.
    using ReadBackHandler = std::function<void(std::optional<Texture>)>;

    explicit RenderTarget(Vector2Int size);

    Vector2Int Size() const { return picture->Size(); }
    /// To show it, or to make it a material's texture.
    const SpritePtr& Picture() const { return picture; }

    /// Replaces the whole picture by the material's texture (with its offset and scale) times its colour.
    /// Materials have the one pass 0; any other throws. Without a Renderer nothing is drawn.
    void Blit(const Material& material, int pass = 0);
    /// Draws a canvas over the picture, blended, with `area` of the canvas's local space filling it: images, text and
    /// their effects as a frame draws them, but no models. The canvas may be switched off, so that no frame shows it.
    /// Without a Renderer nothing is drawn.
    void Paint(const Canvas& canvas, const Rectangle& area);
    /// `onDone` runs while a later frame is drawn, with the pixels as they are now; without a Renderer, at once.
    void ReadBack(ReadBackHandler onDone) const;

private:
    SpritePtr picture;
};

}  // namespace engine
