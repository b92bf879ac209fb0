// The line along which one column's bottle falls, from the top of the stairs to the bottom, in world space.
#pragma once

#include <vector>

#include "engine/math/BSpline.h"
#include "foundation/Vocabulary.h"

class StairsBottle;

class StairsPath : public Component {
public:
    void Initialize();
    void AddPoint(Vector3 point) { points.push_back(point); }
    void BuildSpline() { spline = engine::BSpline(points); }

    Vector3 FirstPoint() const { return points.at(0); }
    Vector3 LastPoint() const { return points.at(points.size() - 1); }
    const engine::BSpline& Spline() const { return spline; }

    const std::vector<Ref<StairsBottle>>& Bottles() const { return bottles; }
    void AddBottle(StairsBottle& bottle);
    void DrawDebug() const;

private:
    std::vector<Vector3> points;
    engine::BSpline spline;
    std::vector<Ref<StairsBottle>> bottles;
};
