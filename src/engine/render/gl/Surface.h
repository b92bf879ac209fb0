// Pixels on the graphics processor that can be drawn into. Their alpha is premultiplied.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

void Premultiply(Texture& texture);
void Unpremultiply(Texture& texture);

class Surface {
public:
    enum class Kind {
        /// A texture.
        Flat,
        /// Multisampled, with a depth buffer. It must be resolved into a flat one to be seen.
        Scene,
        /// The same without alpha, to be resolved into a window that has none.
        OpaqueScene,
    };

    Surface() = default;
    /// Its contents are undefined until it is cleared or written.
    explicit Surface(Vector2Int size, Kind kind = Kind::Flat);
    /// The window's own pixels, which it neither owns nor can read as a texture.
    static Surface Window(Vector2Int size);
    /// The kind of scene that can be resolved straight into the window, if its pixels allow one.
    static std::optional<Kind> SceneForWindow();

    Vector2Int Size() const { return size; }
    bool IsWindow() const { return isWindow; }
    unsigned TextureName() const { return color; }

    /// Makes this the surface that is drawn into.
    void Bind() const;
    /// Binds it, and clears its colour and depth.
    void Clear(Color fill) const;
    /// Binds it, and clears its depth alone, for a frame that paints every pixel anyway.
    void ClearDepth() const;
    /// Copies the bottom left `area` into another surface, or to a place in the window.
    void CopyTo(const Surface& target, Vector2Int area) const;
    void CopyToWindow(Vector2Int origin) const;

    void Write(const Texture& texture, Vector2Int origin = {}) const;
    /// The bottom left `area`.
    Texture Read(Vector2Int area) const;
    /// Starts reading everything into a buffer, without waiting.
    GlObject ReadLater() const;
    static std::optional<Texture> TakeRead(const GlObject& buffer, Vector2Int size);

private:
    void Blit(unsigned target, Vector2Int origin, Vector2Int area) const;

    Vector2Int size;
    bool isWindow = false;
    GlObject color;
    GlObject depth;
    GlObject framebuffer;
};

}  // namespace engine::gl
