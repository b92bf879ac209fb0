// A ribbon that starts at its object and runs back along the way that it came.
#pragma once

#include <deque>

#include "engine/render/RibbonRenderer.h"

namespace engine {

class TrailRenderer : public RibbonRenderer {
public:
    /// Seconds of game time for which a point stays.
    float lifetime = 0.3f;
    float minPointDistance = 0.1f;

    void Clear();

private:
    struct Mark {
        Vector3 position;
        double time = 0;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    /// Newest first.
    std::deque<Mark> marks;
};

}  // namespace engine
