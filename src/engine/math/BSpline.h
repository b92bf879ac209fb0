// A cubic B-spline along control points. It starts on the first and ends on the last, and rounds the others off.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class BSpline {
public:
    struct Projection {
        Vector3 position;
        /// From 0 at the start to exactly 1 at the end.
        float percent = 0;
    };

    BSpline() = default;
    explicit BSpline(std::vector<Vector3> points);

    Vector3 Evaluate(float percent) const;
    /// The point of the whole spline that is nearest to `point`.
    Projection Project(Vector3 point) const;

private:
    int SpanCount() const;
    Vector3 ControlPoint(int index) const;

    std::vector<Vector3> points;
};

}  // namespace engine
