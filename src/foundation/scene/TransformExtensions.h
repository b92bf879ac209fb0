// Searches in the hierarchy of scene objects. Children are taken first to last; what finds nothing gives null.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "foundation/Vocabulary.h"

namespace TransformExtensions {

using Match = std::function<bool(const SceneObject&)>;

/// Both look at direct children only.
std::vector<SceneObject*> FindChildren(const SceneObject& parent, const Match& match);
SceneObject* FindChild(const SceneObject& parent, const Match& match);
/// Depth first, starting with `parent` itself.
SceneObject* FindChildRecursive(SceneObject& parent, const Match& match);

/// Every descendant: before its own descendants, or after them with `reverseOrder`.
void ForEachChildRecursively(const SceneObject& transform, const std::function<void(SceneObject&)>& action,
                             bool reverseOrder = false);

std::vector<Vector3> GetPositionsArray(std::span<SceneObject* const> transforms);
/// The topmost ancestor, or the object itself at the top of the scene.
SceneObject& GetRootTransform(SceneObject& transform);

template <class T>
T* GetComponentInTopChildren(const SceneObject& transform) {
    for (const auto* child : transform.Children()) {
        if (auto* found = child->Find<T>()) return found;
    }
    return nullptr;
}

}  // namespace TransformExtensions
