/*
 * Records where the object has been, drops marks that are too old, and rebuilds the ribbon from
 * the rest in each late update.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TrailRenderer::Clear() {
    marks.clear();
    SetPoints({});
}

void TrailRenderer::OnLateUpdate() {
    const auto head = Object().Position();
    while (!marks.empty() && Time::Now() - marks.back().time > lifetime) marks.pop_back();
    if (marks.empty() || glm::distance(head, marks.front().position) >= minPointDistance) {
        marks.push_front({head, Time::Now()});
    }

    // The head itself leads, so the ribbon stays attached to the object between marks; a mark just
    // made there is skipped as a duplicate.
    std::vector<Vector3> way{head};
    for (const auto& mark : marks) {
        if (mark.position != way.back()) way.push_back(mark.position);
    }
    SetPoints(std::move(way));
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

}  // namespace engine
