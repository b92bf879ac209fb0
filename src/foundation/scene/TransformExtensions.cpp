/*
 * Walks the scene hierarchy through Children and Parent, downwards by recursion for searches and
 * visits, and upwards to the root. The results point at the scene's own objects, so they are
 * usable only while those objects exist.
 */
#include "foundation/scene/TransformExtensions.h"

namespace TransformExtensions {

std::vector<SceneObject*> FindChildren(const SceneObject& parent, const Match& match) {
    // A copy, so dropping the objects that do not match leaves the hierarchy itself alone.
    auto children = parent.Children();
    std::erase_if(children, [&](const SceneObject* child) { return !match(*child); });
    return children;
}

SceneObject* FindChild(const SceneObject& parent, const Match& match) {
    for (auto* child : parent.Children()) {
        if (match(*child)) return child;
    }
    return nullptr;
}

SceneObject* FindChildRecursive(SceneObject& parent, const Match& match) {
    if (match(parent)) return &parent;
    for (auto* child : parent.Children()) {
        // A whole branch is searched before the next sibling, so a deep match under the first
        // child wins over the second child itself.
        if (auto* found = FindChildRecursive(*child, match)) return found;
    }
    return nullptr;
}

void ForEachChildRecursively(const SceneObject& transform, const std::function<void(SceneObject&)>& action,
                             bool reverseOrder) {
    // A copy, because the action may add or move children.
    for (auto* child : std::vector(transform.Children())) {
        if (!reverseOrder) action(*child);
        // Without `reverseOrder` the child is read after its action, so the action must not
        // destroy it. Siblings go first to last either way.
        ForEachChildRecursively(*child, action, reverseOrder);
        if (reverseOrder) action(*child);
    }
}

std::vector<Vector3> GetPositionsArray(std::span<SceneObject* const> transforms) {
    std::vector<Vector3> positions;
    for (const auto* transform : transforms) positions.push_back(transform->Position());
    return positions;
}

SceneObject& GetRootTransform(SceneObject& transform) {
    return transform.Parent() ? GetRootTransform(*transform.Parent()) : transform;
}

}  // namespace TransformExtensions
