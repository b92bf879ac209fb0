/*
 * Maps points between the world's x-z plane and a texture by way of coordinates from 0 to 1 across
 * the renderer's bounds. The 3D and pixel forms reduce to World2ToUV in one direction and
 * UVToWorld in the other, so a change to either carries through to the rest. Comparing byte
 * colours and reading a render target back stand apart from this.
 */
#include "foundation/drawing/DrawExtensions.h"

#include "engine/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTarget.h"
#include "foundation/math/MathExtensions.h"
#include "foundation/math/VectorExtensions.h"

namespace DrawExtensions {

using engine::Drawable;
using VectorExtensions::ToVector2XZ;

bool IsColorsApproximatelyEqual(engine::Color32 a, engine::Color32 b, int approx) {
    // The bytes widen to int, so 10 - 250 is -240 and does not wrap. The comparison is strict: an
    // approx of 1 demands equality, and 0 rejects even equal colours.
    const auto isNear = [approx](int first, int second) { return std::abs(first - second) < approx; };
    return isNear(a.a, b.a) && isNear(a.r, b.r) && isNear(a.g, b.g) && isNear(a.b, b.b);
}

Vector2 WorldToUV(Vector3 worldPoint, const Drawable& renderer) {
    return World2ToUV(ToVector2XZ(worldPoint), renderer);
}

Vector2 World2ToUV(Vector2 point, const Drawable& renderer) {
    const auto [min, max] = renderer.WorldBounds();
    // The point's y is a world z, hence the bounds' z here.
    return {MathExtensions::InverseLerp01(point.x, min.x, max.x), MathExtensions::InverseLerp01(point.y, min.z, max.z)};
}

Vector3 UVToWorld(Vector2 uv, const Drawable& renderer) {
    const auto [min, max] = renderer.WorldBounds();
    return {engine::Lerp(min.x, max.x, uv.x), (min.y + max.y) / 2, engine::Lerp(min.z, max.z, uv.y)};
}

Vector2 UVToWorld2D(Vector2 uv, const Drawable& renderer) {
    return ToVector2XZ(UVToWorld(uv, renderer));
}

Vector3 PixelToWorld(Vector2Int pixel, const Drawable& renderer, int textureWidth, int textureHeight) {
    // Gives the pixel's lower corner, not its centre: with x bounds 0 to 10 and a width of 100,
    // pixel 25 lies at x = 2.5. The conversion to Vector2 comes first because a division of
    // integers would drop the fraction.
    return UVToWorld(Vector2(pixel) / Vector2(textureWidth, textureHeight), renderer);
}

Vector2 PixelToWorld2D(Vector2Int pixel, const Drawable& renderer, int textureWidth, int textureHeight) {
    return ToVector2XZ(PixelToWorld(pixel, renderer, textureWidth, textureHeight));
}

Vector2Int WorldToPixel(Vector3 worldPoint, const Drawable& renderer, int textureWidth, int textureHeight) {
    return World2ToPixel(ToVector2XZ(worldPoint), renderer, textureWidth, textureHeight);
}

Vector2Int World2ToPixel(Vector2 point, const Drawable& renderer, int textureWidth, int textureHeight) {
    return glm::floor(World2ToUV(point, renderer) * Vector2(textureWidth, textureHeight));
}

void ToTexture2D(const engine::RenderTarget& renderTexture, std::function<void(engine::Texture)> onComplete) {
    // The callback is moved into the lambda because it must outlive this call.
    renderTexture.ReadBack([onComplete = std::move(onComplete)](std::optional<engine::Texture> texture) {
        // onComplete is not called on this path, so a caller that waits for it hears nothing.
        if (!texture) return engine::Log::Error("GPU readback error");
        if (onComplete) onComplete(std::move(*texture));
    });
}

}  // namespace DrawExtensions
