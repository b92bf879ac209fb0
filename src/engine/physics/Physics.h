// Queries against the colliders of the scene, as they stand at the moment of the call.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

namespace Physics {

struct Hit {
    Ref<Collider> collider;
    /// How far the sphere had come when it touched; 0 for what it overlapped from the start.
    float distance = 0;
};

/// Every collider that a sphere touches on its way along `ray`, nearest first. The direction may have any length.
std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers = AllLayers);
std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers = AllLayers);

}  // namespace Physics
}  // namespace engine
