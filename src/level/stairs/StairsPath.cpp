/*
 * Gathers a column's points for the spline and keeps each bottle in its list just once.
 */
#include "level/stairs/StairsPath.h"

#include <algorithm>

#include "engine/render/DebugLines.h"
#include "level/stairs/StairsBottle.h"

// Resets the line only; the bottles stay listed.
void StairsPath::Initialize() {
    points.clear();
    spline = {};
}

void StairsPath::AddBottle(StairsBottle& bottle) {
    if (std::ranges::count(bottles, Ref(bottle)) == 0) bottles.push_back(bottle);
}

void StairsPath::DrawDebug() const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        engine::DebugLines::Draw(points[i - 1], points[i], engine::colors::Red);
    }
}
