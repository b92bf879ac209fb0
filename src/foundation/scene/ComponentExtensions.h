// Making and finding components.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "foundation/math/RandomExtensions.h"

namespace ComponentExtensions {

/// Copies on a level circle at height 0.5, evenly spaced; the last one stands on the x axis.
template <class T>
void InstantiateAroundPoint(const Prefab<T>& prefab, Vector3 origin, float radius, int quantity) {
    constexpr float Height = 0.5f;
    for (int i = 0; i < quantity; ++i) {
        const float angle = 360.0f * (i + 1) / quantity;
        const auto point = RandomExtensions::GetRandomPointOnCircle({origin.x, origin.z}, radius, angle);
        prefab.Instantiate(engine::Placement{{point.x, Height, point.y}, engine::NoRotation});
    }
}

/// At most one of each direct child.
template <class T>
std::vector<T*> GetComponentsInTopChildren(const Component& component) {
    std::vector<T*> all;
    for (const auto* child : component.Object().Children()) {
        if (auto* found = child->Find<T>()) all.push_back(found);
    }
    return all;
}

}  // namespace ComponentExtensions
