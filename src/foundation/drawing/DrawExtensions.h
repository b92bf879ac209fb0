// Byte colours, and conversions between the ground plane and a texture that is spread over a renderer's world bounds.
#pragma once

#include <functional>

#include "foundation/Vocabulary.h"

namespace engine {
class Drawable;
class RenderTarget;
struct Texture;
}  // namespace engine

namespace DrawExtensions {

constexpr bool IsColorsEqual(engine::Color32 a, engine::Color32 b) {
    return a == b;
}

/// Every channel differs by less than `approx`.
bool IsColorsApproximatelyEqual(engine::Color32 a, engine::Color32 b, int approx);

// u runs along x and v along z, both clamped to 0 to 1. A 2D world point is (x, z).

Vector2 WorldToUV(Vector3 worldPoint, const engine::Drawable& renderer);
Vector2 World2ToUV(Vector2 point, const engine::Drawable& renderer);
/// At the height of the bounds' centre.
Vector3 UVToWorld(Vector2 uv, const engine::Drawable& renderer);
Vector2 UVToWorld2D(Vector2 uv, const engine::Drawable& renderer);

Vector3 PixelToWorld(Vector2Int pixel, const engine::Drawable& renderer, int textureWidth, int textureHeight);
Vector2 PixelToWorld2D(Vector2Int pixel, const engine::Drawable& renderer, int textureWidth, int textureHeight);
/// The far edges give the width and the height: one past the last pixel.
Vector2Int WorldToPixel(Vector3 worldPoint, const engine::Drawable& renderer, int textureWidth, int textureHeight);
Vector2Int World2ToPixel(Vector2 point, const engine::Drawable& renderer, int textureWidth, int textureHeight);

/// `onComplete` gets the pixels in a later frame. When they cannot be read, an error is logged instead.
void ToTexture2D(const engine::RenderTarget& renderTexture, std::function<void(engine::Texture)> onComplete);

}  // namespace DrawExtensions
