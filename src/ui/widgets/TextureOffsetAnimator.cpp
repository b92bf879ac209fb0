/*
 * Picks its target once, on waking, a mesh renderer's material before an image, and then sets that
 * target's texture offset in every late update.
 */
#include "ui/widgets/TextureOffsetAnimator.h"

#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"

void TextureOffsetAnimator::OnWake() {
    if (const auto* renderer = Object().Find<engine::MeshRenderer>()) {
        material = renderer->Materials().at(materialIndex);
    } else {
        image = Object().Find<engine::Image>();
    }
}

void TextureOffsetAnimator::OnLateUpdate() {
    // Taken from the clock, not summed up, so dropped frames cause no drift: a speed of 0.5 gives
    // 1.5 after 3 seconds.
    const Vector2 offset = speed * static_cast<float>(Time::UnscaledNow());
    if (material) material->SetTextureOffset(textureName, offset);
    if (image && textureName == engine::Material::MainTexture) image->textureOffset = offset;
}
