/*
 * Builds the quads behind the scene for one frame: a plain backdrop and two layers of clouds. Each
 * cloud is worked out anew from its storey, the camera's height and the time, so none is stored
 * between frames. Positions are in half widths of the screen until the quad is made, where the
 * aspect turns heights into clip space.
 */
#include "engine/render/SkyView.h"

#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float Farthest = 0.99999f;

/// Lengths are in half widths of the screen.
struct CloudLayer {
    float halfWidth;
    float spacing;
    /// How far the layer moves when the camera moves one unit.
    float parallax;
    /// Per second.
    float drift;
    float alpha;
};

constexpr CloudLayer CloudLayers[] = {{0.16f, 0.8f, 0.03f, 0.008f, 0.55f}, {0.3f, 1.05f, 0.065f, 0.016f, 1}};

void AddClouds(std::vector<Quad>& quads, const CloudLayer& layer, const Camera& camera, Color color) {
    static const auto sprite = Sprite::Named("engine/cloud");

    const float aspect = camera.Aspect();
    const float climb = camera.Object().Position().y * layer.parallax;
    const float reach = 1 / aspect + layer.spacing;
    // Wide enough for a cloud to wrap round out of sight: a half width of 0.16 gives 2.48, so it
    // jumps at 1.24, where even the widest, 0.192, stays beyond the edge at 1.
    const float span = 2 + 3 * layer.halfWidth;

    // One cloud to each storey of the sky, always the same one, so that there is no end to them.
    for (auto storey = std::lround((climb - reach) / layer.spacing); storey * layer.spacing < climb + reach; ++storey) {
        // The seed holds nothing that changes with time, so a storey gets the same numbers in each
        // frame, as long as the draws below keep their order.
        RandomStream random(static_cast<std::uint64_t>(storey) * 977 + std::lround(layer.spacing * 100));
        const double way = storey * 0.618 + random.Range(0.0f, 0.15f) + Time::Now() * layer.drift / span;
        const float x = (static_cast<float>(way - std::floor(way)) - 0.5f) * span;
        const float y = (storey + random.Range(-0.2f, 0.2f)) * layer.spacing - climb;
        const float halfWidth = layer.halfWidth * random.Range(0.8f, 1.2f);
        const float halfHeight = halfWidth * sprite->Size().y / sprite->Size().x;
        const float side = random.Value() < 0.5f ? -1 : 1;
        quads.push_back(QuadAround({x, y * aspect, Farthest}, axis::Right * (halfWidth * side),
                                   axis::Up * (halfHeight * aspect), sprite.get(), color));
    }
}

}  // namespace

SkyView::SkyView(const Camera& camera, const Sky& sky) : zenith(camera.backgroundColor.WithAlpha(1)) {
    const float brightness = std::max({zenith.r, zenith.g, zenith.b});
    const float paling = brightness * brightness;
    backdrop =
        QuadAround({0, 0, Farthest}, axis::Right, axis::Up, nullptr, Lerp(zenith, colors::White, sky.haze * paling));

    // Over black the clouds are still 0.15 of the way to white; a brightness of 0.5 gives a paling
    // of 0.25 and so 0.35.
    const auto cloudColor = Lerp(zenith, colors::White, 0.15f + 0.8f * paling);
    for (const auto& layer : CloudLayers)
        AddClouds(clouds, layer, camera, cloudColor.WithAlpha(sky.cloudAlpha * layer.alpha));
}

}  // namespace engine
