/*
 * Draws frames through a FrameComposer, either straight into the window or into a picture that is
 * then copied there. Requests to read pixels wait in State until the next Draw, which answers them
 * before it draws.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/Guarded.h"
#include "engine/render/gl/FrameComposer.h"

namespace engine {
namespace {

constexpr Color BarColor = Color::Hex(0x17112E);

}  // namespace

struct Renderer::State {
    struct PendingRead {
        gl::GlObject buffer;
        Vector2Int size;
        RenderTarget::ReadBackHandler onDone;
    };

    /// A frame after their request the pixels have arrived, and taking them does not stall.
    void DeliverReads() {
        // The list is emptied first, because a handler may ask for another read. That one joins
        // the new list and waits for the next Draw.
        for (const auto& read : std::exchange(reads, {})) {
            auto texture = gl::Surface::TakeRead(read.buffer, read.size);
            if (texture) gl::Unpremultiply(*texture);
            Guarded([&] { read.onDone(std::move(texture)); });
        }
    }

    /// Unless the window has bars, the frame goes straight into it, where the window's pixels allow.
    bool DrawsIntoWindow(const Viewport& viewport) {
        if (viewport.origin != Vector2Int() || viewport.size != viewport.windowSize) return false;
        // Asked once and remembered; Draw sets it to false for good if the first attempt fails.
        if (!windowScene) windowScene = gl::Surface::SceneForWindow().has_value();
        return *windowScene;
    }

    gl::FrameComposer composer;
    std::vector<PendingRead> reads;
    std::optional<bool> windowScene;
    bool hasDrawnIntoWindow = false;
};

Renderer::Renderer() : state(std::make_unique<State>()) {}

// Defaulted here, where State is complete, as the unique_ptr needs to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const Viewport& viewport) {
    // Comes before the size check, so reads are answered even while the viewport is empty.
    state->DeliverReads();
    if (viewport.size.x <= 0 || viewport.size.y <= 0) return;

    if (state->DrawsIntoWindow(viewport)) {
        const bool isFirst = !state->hasDrawnIntoWindow;
        // Clears errors left by earlier calls, so that the check after Compose speaks for this
        // frame alone. Only the first direct frame is checked.
        if (isFirst)
            while (glGetError() != GL_NO_ERROR) continue;
        state->composer.Compose(viewport.size, true);
        state->hasDrawnIntoWindow = true;
        // A driver that does not resolve into this window after all gets the frame through the picture.
        if (!isFirst || glGetError() == GL_NO_ERROR) return;
        state->windowScene = false;
    }

    // Also reached when the first direct attempt failed, so that this frame is composed again and
    // not lost.
    state->composer.Compose(viewport.size, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
    // Clears the whole window; what the picture does not cover at its origin remains as bars.
    glClear(GL_COLOR_BUFFER_BIT);
    state->composer.Picture().CopyToWindow(viewport.origin);
}

void Renderer::Finish() {
    glFinish();
}

Texture Renderer::ReadPixels() {
    const auto& picture = state->composer.Picture();
    auto texture = picture.Read(picture.Size());
    // Makes the frame opaque, whatever alpha blending has left in it.
    for (auto& pixel : texture.pixels) pixel.a = 255;
    return texture;
}

int Renderer::DrawCalls() const {
    return state->composer.Count().calls;
}

int Renderer::Triangles() const {
    return state->composer.Count().triangles;
}

int Renderer::Renditions() const {
    return state->composer.Count().renditions;
}

int Renderer::LongestRendition() const {
    return state->composer.Count().longestRendition;
}

int Renderer::AtlasResets() const {
    return state->composer.Count().atlasResets;
}

void Renderer::Blit(const Material& material, const Sprite& target) {
    state->composer.Blit(material, target);
}

void Renderer::Paint(std::span<const Quad> quads, const Matrix& toClip, const Sprite& target) {
    state->composer.Paint(quads, toClip, target);
}

void Renderer::ReadBack(const Sprite& target, RenderTarget::ReadBackHandler onDone) {
    const auto& surface = state->composer.SurfaceOf(target);
    // The copy is requested now, so later drawing into the target does not change what the handler
    // gets.
    state->reads.push_back({surface.ReadLater(), surface.Size(), std::move(onDone)});
}

}  // namespace engine
