// Thin lines over the world, for developers. They are kept for their time, and drawn only while switched on.
#pragma once

#include <vector>

#include "engine/Subsystem.h"
#include "engine/math/Color.h"

namespace engine {

class DebugLines : public Subsystem<DebugLines> {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        /// In game time.
        double endTime = 0;
        /// It shows in this frame at least.
        std::int64_t frame = 0;
    };

    /// A duration of 0 lasts for this frame.
    static void Draw(Vector3 from, Vector3 to, Color color = {}, float duration = 0);
    /// Oldest first.
    static const std::vector<Line>& Lines() { return Current().lines; }

    /// Off at first: players must not see them.
    bool isVisible = false;

private:
    friend class RenderSystem;

    void RemoveExpired();

    std::vector<Line> lines;
};

}  // namespace engine
