/*
 * Places one quad by its object's world matrix, and queues it with the overlay or with the
 * surfaces.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpritePtr sprite, Vector2 size, Color color)
    : sprite(std::move(sprite)), size(size), color(color) {}

Bounds SpriteRenderer::WorldBounds() const {
    const Vector3 extents(size / 2.0f, 0);
    return Bounds{-extents, extents}.Transformed(Object().WorldMatrix());
}

void SpriteRenderer::Submit(RenderQueue& queue) const {
    const auto& matrix = Object().WorldMatrix();
    Vector3 right = matrix[0];
    Vector3 up = matrix[1];
    // The first two columns carry the object's scale in their length. Only that is kept here; the
    // directions come from the camera, so the object's own rotation has no effect.
    if (facesCamera) {
        right = queue.GetView().right * glm::length(right);
        up = queue.GetView().up * glm::length(up);
    }
    queue.AddQuad(QuadAround(matrix[3], right * (size.x / 2), up * (size.y / 2), sprite.get(), color),
                  isAlwaysOnTop ? QuadLayer::Overlay : QuadLayer::Surfaces);
}

}  // namespace engine
