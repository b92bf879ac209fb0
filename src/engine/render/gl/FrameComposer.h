// Puts one frame together: the multisampled world first, and then the interface over it at one sample per pixel.
#pragma once

#include "engine/render/gl/QuadPass.h"

namespace engine {
class Camera;
}

namespace engine::gl {

class FrameComposer {
public:
    FrameComposer();

    /// Draws the running engine's scene, into the picture or else straight into a window of that size, which must
    /// take `Surface::SceneForWindow()`. Without a camera the picture is black.
    void Compose(Vector2Int size, bool intoWindow);
    void Blit(const Material& material, const Sprite& target);
    /// Over what the target holds, blended.
    void Paint(std::span<const Quad> quads, const Matrix& toClip, const Sprite& target);

    const Surface& Picture() const { return picture; }
    const Surface& SurfaceOf(const Sprite& sprite) { return sprites.Alone(sprite); }
    const DrawCount& Count() const { return count; }

private:
    struct Runs {
        /// Opaque, it covers the whole picture.
        std::optional<QuadPass::Run> sky;
        QuadPass::Run behindGlass;
        QuadPass::Run effects;
        QuadPass::Run interface;
    };

    void Gather(const Camera& camera);
    void AddDebugLines();
    Runs AddQuads(const Camera& camera);
    void AddScreen(const DrawList& list);
    void AddModel(const CanvasModel& model, Surface& surface, const Matrix& toClip);

    DrawCount count;
    MeshPass meshes{count, [this](const Sprite& sprite) { return sprites.Alone(sprite).TextureName(); }};
    ModelStudio studio{meshes};
    SpriteStore sprites{count, studio};
    QuadPass quads{count, sprites};

    Surface scene;
    /// The resolved scene with the interface over it: a texture of its own, or the window.
    Surface picture;
    /// One for each model inside a window.
    std::vector<Surface> modelPictures;

    std::vector<const Drawable*> visible;
    RenderQueue queue;
    CanvasDrawLists canvases;
};

}  // namespace engine::gl
