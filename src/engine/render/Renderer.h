// Draws the running engine's scene. An OpenGL ES 3 context must be current for as long as it lives; the context needs
// no depth buffer and no multisampling. It may be made before the engine, and outlive it.
#pragma once

#include <memory>
#include <span>

#include "engine/Subsystem.h"
#include "engine/render/RenderTarget.h"

namespace engine {

struct Quad;

/// Where in the window the game is drawn, in pixels from the bottom left. The rest is filled with bars.
struct Viewport {
    Vector2Int origin;
    Vector2Int size;
    /// The whole window's; when it is not known, the frame is drawn as if there were bars.
    Vector2Int windowSize;
};

class Renderer : public Subsystem<Renderer> {
public:
    /// Throws when the shaders cannot be read or compiled.
    Renderer();
    ~Renderer();

    /// Draws one frame into the window's back buffer.
    void Draw(const Viewport& viewport);
    /// Waits until the graphics processor has done all that it was given.
    void Finish();
    /// The viewport of the last frame, until the window is shown. `ReadPixels().SavePng(path)` takes a screenshot.
    Texture ReadPixels();
    /// Of the last frame.
    int DrawCalls() const;
    int Triangles() const;
    /// Of the last frame: the sprites that were rasterised at a size they did not have yet, the longest side of those
    /// pictures in pixels, and how often the atlas that most of them share was emptied.
    int Renditions() const;
    int LongestRendition() const;
    int AtlasResets() const;

private:
    friend class RenderTarget;

    void Blit(const Material& material, const Sprite& target);
    void Paint(std::span<const Quad> quads, const Matrix& toClip, const Sprite& target);
    void ReadBack(const Sprite& target, RenderTarget::ReadBackHandler onDone);

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
