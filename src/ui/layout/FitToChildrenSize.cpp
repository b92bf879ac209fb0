/*
 * Measures a chosen set of rectangles in this object's space and writes their common bounds to its
 * own size. UpdateSize picks the set by fitType, CalculateBounds measures it, and FitTo applies
 * the result to the axes that orientation allows. The position is left alone.
 */
#include "ui/layout/FitToChildrenSize.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/Layout.h"

namespace {

void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& all) {
    all.push_back(&object);
    for (auto* child : object.Children()) CollectSubtree(*child, all);
}

/// Goes up the hierarchy, since a screen canvas is too small in the world for its coordinates to be exact.
Vector3 InSpaceOf(const SceneObject& ancestor, const SceneObject& object, Vector3 point) {
    // The object must be the ancestor itself, which leaves the point unchanged, or lie under it;
    // otherwise the walk would run past the root.
    for (const auto* step = &object; step != &ancestor; step = step->Parent()) {
        point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
    }
    return point;
}

}  // namespace

void FitToChildrenSize::OnUpdate() {
    if (autoUpdate) UpdateSize();
}

void FitToChildrenSize::UpdateSize() {
    switch (fitType) {
        case FitType::TopChildren: UpdateSizeTopChildren(); return;
        case FitType::AllChildren: UpdateSizeAllChildren(); return;
        case FitType::ContentSizeFitter: UpdateSizeContentSizeFitter(); return;
    }
    throw std::out_of_range("fitType");
}

void FitToChildrenSize::UpdateSizeTopChildren() {
    FitTo(Object().Children());
}

void FitToChildrenSize::UpdateSizeAllChildren() {
    std::vector<SceneObject*> objects;
    // The list starts with this object, so its present size is part of the bounds unless it is in
    // childrenToIgnore.
    CollectSubtree(Object(), objects);
    FitTo(objects);
}

void FitToChildrenSize::UpdateSizeContentSizeFitter() {
    std::vector<SceneObject*> objects;
    for (auto* fitter : Object().FindAllInChildren<engine::ContentSizeFitter>()) objects.push_back(&fitter->Object());
    FitTo(objects);
}

void FitToChildrenSize::FitTo(const std::vector<SceneObject*>& objects) {
    const auto bounds = CalculateBounds(objects);
    if (!bounds) return;

    Vector2 size = Rect().Size();
    // Vertical keeps the width and Horizontal the height; Both passes both tests.
    if (orientation != OrientationType::Vertical) size.x = bounds->Width();
    if (orientation != OrientationType::Horizontal) size.y = bounds->Height();
    Rect().SetSize(size);
}

std::optional<engine::Rectangle> FitToChildrenSize::CalculateBounds(const std::vector<SceneObject*>& objects) const {
    std::optional<engine::Rectangle> bounds;
    for (auto* object : objects) {
        const Ref<RectObject> rect = object->AsRect();
        if (!rect || std::ranges::find(childrenToIgnore, rect) != childrenToIgnore.end()) continue;

        const auto [min, max] = rect->LocalRect();
        // All four corners are needed, since a rotated child can have its extremes at any of them.
        for (const Vector2 corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)}) {
            const Vector2 point = InSpaceOf(Object(), *rect, {corner, 0});
            // Starting from the first corner keeps the origin out: a child spanning 100 to 150
            // gives width 50, not 150.
            if (!bounds) bounds = {point, point};
            bounds = {glm::min(bounds->min, point), glm::max(bounds->max, point)};
        }
    }
    return bounds;
}
