/*
 * Makes closed outlines and fills them with triangles. The makers return points without repeating
 * the first at the end, and the fill works on indices into the points, so its triangles refer to
 * the caller's own order whichever way an outline runs. The Triangulator first merges all holes
 * into one polygon, which CutEars then uses up, so it serves for a single fill.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine::outline {
namespace {

Vector2 Direction(float turns) {
    return {std::cos(2 * Pi * turns), std::sin(2 * Pi * turns)};
}

/// Positive when the way from a through b to c turns left.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    // This is twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1. Doubles keep the
    // sign reliable where three points are almost in line.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Joins the holes to the shape by bridges of no width, and then cuts corners off the one polygon that results.
class Triangulator {
public:
    Triangulator(const Outline& shape, const std::vector<Outline>& holeShapes) {
        polygon = AddLoop(shape, true);
        for (const auto& hole : holeShapes) {
            if (hole.size() >= 3) holes.push_back(AddLoop(hole, false));
        }

        // From the right, so that no hole is walled in by holes that are still to come.
        for (auto& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, X()));
        std::ranges::sort(holes, {}, [this](const Loop& hole) { return points[hole[0]].x; });
        // Sorted by rising x and taken from the back. Holes still waiting reach no further right
        // than the current one, and its bridge only goes right, so it cannot cut through them.
        for (; !holes.empty(); holes.pop_back()) Bridge(holes.back());
    }

    std::vector<std::array<int, 3>> CutEars() {
        std::vector<std::array<int, 3>> triangles;
        // Each ear takes one corner away, so n corners give n - 2 triangles. A square with a
        // square hole has 4 + 4 + 2 bridge corners = 10, hence 8 triangles.
        while (polygon.size() >= 3) {
            const int ear = SmallestEar();
            if (ear < 0) break;
            triangles.push_back({Index(ear - 1), Index(ear), Index(ear + 1)});
            polygon.erase(polygon.begin() + ear);
        }
        return triangles;
    }

private:
    using Loop = std::vector<int>;

    std::function<float(int)> X() const {
        return [this](int index) { return points[index].x; };
    }

    int Count() const { return static_cast<int>(polygon.size()); }
    // Wraps round at both ends, so that corner - 1 and corner + 1 work at the first and last
    // corner.
    int Index(int corner) const { return polygon[(corner + Count()) % Count()]; }
    Vector2 Corner(int corner) const { return points[Index(corner)]; }

    Loop AddLoop(const Outline& shape, bool anticlockwise) {
        Loop loop(shape.size());
        // Numbered before the points are appended, while points.size() is still the index of this
        // loop's first point.
        std::iota(loop.begin(), loop.end(), static_cast<int>(points.size()));
        // The shape runs anticlockwise and holes clockwise, so the filled area lies to the left of
        // every edge. Only the indices are reversed, not the points.
        if ((SignedArea(shape) > 0) != anticlockwise) std::ranges::reverse(loop);
        points.insert(points.end(), shape.begin(), shape.end());
        return loop;
    }

    bool Crosses(const Loop& loop, Vector2 from, Vector2 to) const {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const auto a = points[loop[i]];
            const auto b = points[loop[(i + 1) % loop.size()]];
            // Strict signs mean that merely touching is no crossing; otherwise the edges that meet
            // at the bridge's own end would rule it out.
            if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
        }
        return false;
    }

    /// A corner at the end of an earlier bridge occurs twice, and only one of the two opens toward the point.
    bool OpensToward(int corner, Vector2 point) const {
        const bool leftOfIncoming = Turn(Corner(corner - 1), Corner(corner), point) > 0;
        const bool leftOfOutgoing = Turn(Corner(corner), Corner(corner + 1), point) > 0;
        const bool isConvex = Turn(Corner(corner - 1), Corner(corner), Corner(corner + 1)) > 0;
        // The inside of a convex corner is left of both its edges; that of a reflex corner is left
        // of at least one.
        return isConvex ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
    }

    void Bridge(const Loop& hole) {
        const auto from = points[hole[0]];
        int best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (int corner = 0; corner < Count(); ++corner) {
            const auto to = Corner(corner);
            const float length = SquaredLength(to - from);
            // The cheap tests come first, since Crosses walks the whole polygon.
            if (length >= shortest || to.x < from.x || !OpensToward(corner, from)) continue;
            if (Crosses(polygon, from, to)) continue;
            best = corner;
            shortest = length;
        }

        Loop detour = hole;
        detour.insert(detour.end(), {hole[0], Index(best)});
        // The polygon goes over the bridge, round the hole and back. With polygon 0 1 2 3, hole 4
        // 5 6 7 and best = 1, the result is 0 1 4 5 6 7 4 1 2 3.
        polygon.insert(polygon.begin() + best + 1, detour.begin(), detour.end());
    }

    bool IsEar(int corner) const {
        const auto a = Corner(corner - 1), b = Corner(corner), c = Corner(corner + 1);
        return Turn(a, b, c) > 0 && std::ranges::none_of(polygon, [&](int index) {
                   const auto p = points[index];
                   // Points are compared by position, because bridge ends occur twice and the twin
                   // of a corner must not block its ear. Other points block it even when they lie
                   // on its border.
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    }

    /// Short cuts first avoid slivers, which are slow to draw. -1 when no area is left.
    int SmallestEar() const {
        int best = -1;
        float shortest = std::numeric_limits<float>::max();
        for (int corner = 0; corner < Count(); ++corner) {
            const float length = SquaredLength(Corner(corner + 1) - Corner(corner - 1));
            // The length is compared first, as IsEar looks at every point of the polygon.
            if (length >= shortest || !IsEar(corner)) continue;
            best = corner;
            shortest = length;
        }
        return best;
    }

    std::vector<Vector2> points;
    Loop polygon;
    std::vector<Loop> holes;
};

}  // namespace

Outline Circle(float radius, Vector2 center, int segments) {
    Outline shape;
    for (int i = 0; i < segments; ++i) shape.push_back(center + Direction(float(i) / segments) * radius);
    return shape;
}

Outline RoundedRectangle(Vector2 size, float cornerRadius, Vector2 center, int cornerSegments) {
    // A larger radius would make the arcs overlap, so it stops at half the shorter side.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vector2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline shape;
    for (int corner = 0; corner < 4; ++corner) {
        const auto pivot = center + signs[corner] * (size / 2.0f - radius);
        for (int i = 0; i <= cornerSegments; ++i) {
            // Corner 1 sweeps from 0.25 to 0.5 turns, and so on round. The max avoids 0 / 0 when
            // there are no segments.
            shape.push_back(pivot + Direction((corner + float(i) / std::max(cornerSegments, 1)) / 4) * radius);
        }
    }

    const auto coincide = [](Vector2 a, Vector2 b) { return SquaredLength(a - b) < 1e-10f; };
    // With radius 0 each arc shrinks to a point, and with a full radius neighbouring arcs meet. A
    // 2 by 2 square of radius 1 with 4 segments falls from 20 points to 16: three pairs go here,
    // and the one across the ends below.
    shape.erase(std::unique(shape.begin(), shape.end(), coincide), shape.end());
    if (coincide(shape.front(), shape.back())) shape.pop_back();
    return shape;
}

Outline Star(int tips, float outerRadius, float innerRadius) {
    Outline shape;
    for (int i = 0; i < 2 * tips; ++i) {
        // Starts a quarter turn round, at the top, and alternates tips with notches: 5 tips make
        // 10 points.
        shape.push_back(Direction(0.25f + float(i) / (2 * tips)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return shape;
}

Outline Heart(float width, int segments) {
    Outline shape;
    for (int i = 0; i < segments; ++i) {
        // A circle whose sides are pulled up, leaving a dip above and a tip below.
        const auto point = Direction(0.25f + float(i) / segments);
        const float lift = 0.62f * std::pow(std::abs(point.x), 0.85f) - 0.2f;
        // For a width of 2 the dip is at y = 0.78 - 0.2 = 0.58, the tip at -0.78 - 0.2 = -0.98 and
        // the sides at 0.42.
        shape.push_back(Vector2(point.x, 0.78f * point.y + lift) * (width / 2));
    }
    return shape;
}

Outline Rounded(Outline shape, int passes, float cut) {
    for (int pass = 0; pass < passes; ++pass) {
        Outline rounder;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const auto next = shape[(i + 1) % shape.size()];
            // An edge from (0,0) to (4,0) with a cut of 0.25 leaves (1,0) and (3,0), and the old
            // corners vanish.
            rounder.insert(rounder.end(), {Lerp(shape[i], next, cut), Lerp(shape[i], next, 1 - cut)});
        }
        shape = std::move(rounder);
    }
    return shape;
}

float SignedArea(const Outline& shape) {
    double area = 0;
    // A fan from the first point; parts outside a concave outline cancel out. Fewer than three
    // points give 0.
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) area += Turn(shape[0], shape[i], shape[i + 1]) / 2;
    return static_cast<float>(area);
}

std::vector<std::array<int, 3>> Triangulate(const Outline& shape, const std::vector<Outline>& holes) {
    if (shape.size() < 3) return {};
    return Triangulator(shape, holes).CutEars();
}

}  // namespace engine::outline
