/*
 * Evaluates a uniform cubic B-spline and finds the nearest place on it by sampling. Evaluate maps
 * a percent to one span and blends the four control points that ControlPoint gives for it; Project
 * calls Evaluate repeatedly around a first guess. Without points, both return zeros.
 */
#include "engine/math/BSpline.h"

#include <algorithm>

namespace engine {

BSpline::BSpline(std::vector<Vector3> points) : points(std::move(points)) {}

int BSpline::SpanCount() const {
    // Tripling both ends turns n points into n + 4 control points, and four neighbours make one
    // span: 4 points give 5 spans.
    return static_cast<int>(points.size()) + 1;
}

// Each end counts three times, which pins the spline to it.
Vector3 BSpline::ControlPoint(int index) const {
    // Indices run from 0 to n + 3. With 4 points, 0 to 2 give the first point and 5 to 7 the last.
    // There must be at least one point.
    return points[std::clamp(index - 2, 0, static_cast<int>(points.size()) - 1)];
}

Vector3 BSpline::Evaluate(float percent) const {
    if (points.empty()) return {};

    const float along = Clamp01(percent) * static_cast<float>(SpanCount());
    // At percent 1, `along` equals the span count; the limit keeps it in the last span with t = 1.
    const int span = std::min(static_cast<int>(along), SpanCount() - 1);
    const float t = along - static_cast<float>(span);
    const float rest = 1 - t;
    const Vector3 base = ControlPoint(span + 1);
    // The four weights sum to 6. Blending offsets from `base` leaves out its own weight, as it
    // gets whatever the other three leave.
    return base + ((ControlPoint(span) - base) * (rest * rest * rest) +
                   (ControlPoint(span + 2) - base) * (1 + 3 * t * (1 + t * rest)) +
                   (ControlPoint(span + 3) - base) * (t * t * t)) /
                      6.0f;
}

BSpline::Projection BSpline::Project(Vector3 point) const {
    if (points.empty()) return {};

    const auto distanceAt = [&](float percent) { return SquaredLength(Evaluate(percent) - point); };
    const auto nearestControl =
        std::ranges::min_element(points, {}, [&](Vector3 p) { return SquaredLength(p - point); });

    // The spline stays close to its control points, so it is enough to narrow down around the nearest of them.
    constexpr int Samples = 12;
    const float spanShare = 1.0f / static_cast<float>(SpanCount());
    // Here t is 0 and the nearest control point has its greatest weight, 4 of 6.
    float best = static_cast<float>(nearestControl - points.begin() + 1) * spanShare;
    float bestDistance = distanceAt(best);
    // The first round reaches three spans to either side. Each later one covers one step of the
    // round before, so three rounds of 25 samples suffice.
    for (float step = spanShare / 4; step > spanShare / 1000; step /= Samples) {
        // Copied because `best` moves while the samples are taken.
        const float center = best;
        for (int i = -Samples; i <= Samples; ++i) {
            const float percent = Clamp01(center + static_cast<float>(i) * step);
            if (const float distance = distanceAt(percent); distance < bestDistance) {
                best = percent;
                bestDistance = distance;
            }
        }
    }

    // The curve barely moves near its tripled end, so distances there are almost equal. The
    // tolerance lets the end win, with a percent of exactly 1.
    if (distanceAt(1) <= bestDistance * 1.0001f + 1e-6f) best = 1;
    return {Evaluate(best), best};
}

}  // namespace engine
