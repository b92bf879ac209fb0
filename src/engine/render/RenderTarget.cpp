/*
 * Wraps a sprite that serves as a drawing target and passes the work on to the current Renderer,
 * if there is one.
 */
#include "engine/render/RenderTarget.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/CanvasSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTarget::RenderTarget(Vector2Int size) : picture(std::make_shared<Sprite>(Sprite::Target(), size)) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A render target needs a width and a height");
}

void RenderTarget::Blit(const Material& material, int pass) {
    // Arguments are checked before the Renderer is looked for, so a wrong call throws even when
    // nothing would be drawn.
    if (pass != 0) throw std::out_of_range("A material has only the pass 0");
    if (material.texture == picture) throw std::invalid_argument("A render target cannot be drawn into itself");
    if (Renderer::Exists()) Renderer::Current().Blit(material, *picture);
}

void RenderTarget::Paint(const Canvas& canvas, const Rectangle& area) {
    if (area.Width() <= 0 || area.Height() <= 0)
        throw std::invalid_argument("A canvas needs an area to fill a picture");
    if (!Renderer::Exists()) return;
    DrawList list;
    CanvasSystem::Collect(canvas, Matrix(1), list);
    // Moves the area's centre to the origin, then scales to the range from -1 to 1: for an area
    // from 0 to 4, x = 4 becomes (4 - 2) * 0.5 = 1.
    const auto toClip = glm::translate(glm::scale(Matrix(1), {2.0f / area.Size(), 1}), {-area.Center(), 0});
    Renderer::Current().Paint(list.quads, toClip, *picture);
}

void RenderTarget::ReadBack(ReadBackHandler onDone) const {
    if (Renderer::Exists()) {
        Renderer::Current().ReadBack(*picture, std::move(onDone));
    } else {
        onDone(std::nullopt);
    }
}

}  // namespace engine
