/*
 * Moves a graphic's quads from local space into the draw list. ShadowOf, Light and Prepare only
 * set state, so they have to come before the Draw calls that they should affect. Draw then tints,
 * fades and places its own copy of each quad.
 */
#include "engine/canvas/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/ShadowEffect.h"
#include "engine/canvas/ShineEffect.h"

namespace engine {
namespace {

constexpr float LeastVisibleAlpha = 1.0f / 512;
constexpr Vector2 ShineDirection{1, -0.5f};

}  // namespace

Quad QuadOver(const Rectangle& rect, Color color, const Sprite* sprite) {
    Quad quad;
    quad.corners = {{{rect.min, 0}, {rect.min.x, rect.max.y, 0}, {rect.max, 0}, {rect.max.x, rect.min.y, 0}}};
    quad.color = color;
    quad.sprite = sprite;
    return quad;
}

Painter Painter::ShadowOf(const ShadowEffect& shadow) const {
    Painter painter(list, glm::translate(matrix, Vector3(shadow.offset, 0)), opacity, clip);
    // Only these are carried over: the new painter has no shine, so a shadow stays unlit.
    painter.shadowColor = shadow.color;
    painter.isPrepared = isPrepared;
    painter.isHidden = isHidden;
    return painter;
}

void Painter::Prepare(bool hidden) {
    isPrepared = true;
    isHidden = hidden;
}

void Painter::Light(const ShineEffect& effect, const Rectangle& rect) {
    const auto progress = effect.Progress();
    const float way = glm::dot(glm::abs(ShineDirection), rect.Size());
    const float halfWidth = way * effect.width / 2;
    if (!progress || halfWidth <= 0) return;

    // A 100 by 40 rectangle has a way of 120. With a width of 0.22 the middle goes from 73.2
    // before the centre to 73.2 past it, so the band starts and ends just outside.
    const float middle = glm::dot(ShineDirection, rect.Center()) + (*progress - 0.5f) * (way + 2 * halfWidth);
    band = Vector3(ShineDirection, -middle) / halfWidth;
    shineStrength = effect.brightness;
}

void Painter::Draw(Quad quad) const {
    if (shadowColor) quad.color = shadowColor->WithAlpha(shadowColor->a * quad.color.a);
    quad.color.a *= opacity;
    if (quad.color.a < LeastVisibleAlpha && !isHidden) return;

    quad.shine.strength = shineStrength;
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        Vector3& corner = quad.corners[i];
        // Measured before the corner is overwritten, since the band is in local space.
        quad.shine.distances[i] = glm::dot(band, Vector3(corner.x, corner.y, 1));
        corner = matrix[0] * corner.x + matrix[1] * corner.y + matrix[3];
    }
    if (quad.spriteScale > 0) quad.spriteScale *= glm::length(Vector3(matrix[0]));
    quad.clip = clip;
    quad.isPrepared = isPrepared;
    (isHidden ? list.prepared : list.quads).push_back(quad);
}

}  // namespace engine
