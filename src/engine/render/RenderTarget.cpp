#include "engine/render/RenderTarget.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTarget::RenderTarget(Vector2Int size) : picture(std::make_shared<Sprite>(Sprite::Target(), size)) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A render target needs a width and a height");
}

void RenderTarget::Blit(const Material& material, int pass) {
    if (pass != 0) throw std::out_of_range("A material has only the pass 0");
    if (material.texture == picture) throw std::invalid_argument("A render target cannot be drawn into itself");
    if (Renderer::Exists()) Renderer::Current().Blit(material, *picture);
}

void RenderTarget::ReadBack(ReadBackHandler onDone) const {
    if (Renderer::Exists()) {
        Renderer::Current().ReadBack(*picture, std::move(onDone));
    } else {
        onDone(std::nullopt);
    }
}

}  // namespace engine
