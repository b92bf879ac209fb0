/*
 * Checks plane and space geometry helpers against shapes whose answers can be worked out by hand.
 * Yes-or-no questions run from one table; the other tests compare points, counts and lengths.
 * Several helpers take the same points either as a closed polygon or as an open path, and the
 * difference is whether the edge from the last point back to the first counts.
 */
#include "foundation/math/GeometryExtensions.h"
#include "support/ErrorWatch.h"
#include "support/Near.h"

namespace {

using namespace GeometryExtensions;
using testing::ElementsAre;
using testing::Optional;
using Shape = std::vector<Vector2>;

const Shape Square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST(GeometryTest, YesOrNoQuestions) {
    // The corner at (2, 1) cuts a notch from above: (2, 0.5) lies under it and inside, (2, 2) lies
    // in the notch and outside.
    const Shape notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    // Each pair holds the answer and what it should be. Questions joined in one case use && where
    // both should be true and || where both should be false, so a single wrong answer fails the
    // case. A point on the rim, like (3, 4) for radius 5, counts as inside and outside at once.
    const std::pair<bool, bool> cases[] = {
        {IsPointInsideCircle({}, 5, {3, 4}) && IsPointOutsideCircle({}, 5, {3, 4}), true},
        {IsPointBetweenTwoCircles({}, 5, 2, {3, 0}), true},
        {IsPointBetweenTwoCircles({}, 5, 2, {1, 0}), false},
        {IsPointOnInfiniteLine({0, 0}, {1, 2}, {5, 10}), true},
        {IsPointOnInfiniteLine({1, 0}, {1, 2}, {1, 9}), true},
        {IsPointOnInfiniteLine({1, 0}, {1, 2}, {2, 9}), false},
        {IsPointOnLine({0, 0}, {1, 2}, {5, 10}), false},
        {IsPointOnLine({1, 1}, {1, 1}, {5, 10}), false},
        {IsLeftPointToLine({0, 0}, {1, 0}, {5, 1}, false), false},
        {IsLeftPointToLine({0, 0}, {1, 0}, {5, 0}, true), true},
        {IsLeftPointToLineCheap({0, 0}, {1, 0}, {5, 0}, true), false},
        {IsPointBetweenTwoParallelLines({0, 0}, {1, 1}, {0, 2}, {1, 3}, {5, 6}), true},
        {IsPointBetweenTwoParallelLines({0, 0}, {1, 1}, {0, 2}, {1, 3}, {5, 8}), false},
        {IsPointBetweenTwoParallelLines({0, 0}, {0, 1}, {2, 1}, {2, 0}, {5, 8}), false},
        {Orientation({0, 0}, {0, 1}, {1, 1}) == 1 && Orientation({0, 0}, {1, 1}, {2, 2}) == 0, true},
        {AreLinesIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}) && AreLinesIntersectRaw({0, 0}, {2, 2}, {0, 2}, {2, 0}),
         true},
        {AreLinesIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}) || AreLinesIntersectRaw({0, 0}, {1, 1}, {0, 5}, {5, 0}),
         false},
        {IsPointInPolygon({2, 0.5f}, notched), true},
        {IsPointInPolygon({2, 2}, notched), false},
        {IsPointInPolygon(Vector2Int{1, 1}, std::vector<Vector2Int>{{0, 0}, {2, 0}, {0, 3}}), true},
        {ArePolygonsIntersect(Square, Shape{{1, 1}, {2, 1}, {1, 2}}), true},
        {ArePolygonsIntersect(Square, Shape{{5, 1}, {6, 1}, {5, 2}}) || ArePolygonsIntersect(Square, {}), false},
        {DoesPathIntersectPolygon(Shape{{-1, 2}, {5, 2}}, Square), true},
        {DoesPathIntersectPolygon(Shape{{-1, 2}, {-1, 9}, {5, 9}, {5, 2}}, Square), false},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

TEST(GeometryTest, CirclesAndSpheres) {
    const auto secant = FindLineCircleIntersections({}, 5, {0, 3}, {1, 3});
    EXPECT_EQ(secant.count, 2);
    // On the line y = 3 a radius of 5 gives x = 4 and -4, and the first result is the one further
    // along the line's direction.
    EXPECT_THAT(secant.intersection1, Near(4, 3));
    EXPECT_THAT(secant.intersection2, Near(-4, 3));

    const auto tangent = FindLineCircleIntersections({}, 5, {-1, 5}, {1, 5});
    EXPECT_EQ(tangent.count, 1);
    // A missing intersection is NaN, which equals nothing, itself included, so callers should go
    // by count.
    EXPECT_TRUE(std::isnan(tangent.intersection2.x));
    EXPECT_EQ(FindLineCircleIntersections({}, 5, {1, 1}, {1, 1}).count, 0);

    EXPECT_EQ(RaySphereIntersection({}, {0, 0, 5}, 2), 3);
    // The ray runs along z from the origin. Inside the sphere the near side lies behind it, so the
    // far side at 1 + 2 = 3 is reported.
    EXPECT_EQ(RaySphereIntersection({}, {0, 0, 1}, 2), 3) << "from inside";
    EXPECT_FALSE(RaySphereIntersection({}, {0, 0, -5}, 2));
    EXPECT_THAT(ClosestPointOnCircle({1, 1}, {1, 2}, 3), Near(1, 4));
    // A point inside the sphere is returned as it is, whereas the circle version above moves an
    // inner point out to the rim.
    EXPECT_THAT(ClosestPointOnSphere({}, {0, 1, 0}, 3), Near(0, 1, 0));
    // Height is left alone: the point is pushed out through the nearest side in x and z, here z =
    // 4.
    EXPECT_THAT(ClosestPointOutsideBounds({{0, 0, 0}, {4, 1, 4}}, {2, 7, 3}), Near(2, 7, 4));
}

TEST(GeometryTest, Crossings) {
    EXPECT_THAT(FindLinesIntersection({0, 0}, {2, 2}, {2, 2}, {4, 0}), Optional(Near(2, 2)));
    // The two lines meet in a shared end, which counts by default and is left out with the last
    // argument set.
    EXPECT_FALSE(FindLinesIntersection({0, 0}, {2, 2}, {2, 2}, {4, 0}, true));
    // The crossing lies behind the start of both rays, so they are followed in both directions.
    EXPECT_THAT(AreRaysIntersect({0, 0}, {1, 0}, {-3, 1}, {0, 1}), Optional(Near(-3, 0)));
    // A point 3 from the first corner and 5 from the second could be (0, 3) or (0, -3); the one to
    // the left of the way from first to second is taken.
    EXPECT_THAT(GetThirdTrianglePoint({0, 0}, {4, 0}, 3, 5), Near(0, 3));
    // The line starts at (5, 5), yet (0, 0) comes first, so the order is not that along the line.
    // Each corner belongs to two edges and is still listed once.
    EXPECT_THAT(FindLinePolygonIntersections(Square, {5, 5}, {-1, -1}), ElementsAre(Near(0, 0), Near(4, 4)));

    // The last edge closes the square, and is no part of the path.
    EXPECT_THAT(FindLinePolygonIntersection(Square, {-1, 2}, {1, 2}), Optional(Near(0, 2)));
    EXPECT_FALSE(FindLinePathIntersection(Square, {-1, 2}, {1, 2}));
    EXPECT_THAT(FindLinePathIntersection(Square, {-1, 2}, {9, 2}).value().segmentEnd, Near(4, 4));
}

TEST(GeometryTest, Measures) {
    Shape triangle{{0, 0}, {3, 0}, {3, 4}};
    // 3 + 4 + 5: the closing edge is part of the length.
    EXPECT_EQ(CalculateLength(triangle), 12);
    EXPECT_EQ(CalculatePolygonArea(ListExtensions::ToList3XZ(triangle)), 6);
    EXPECT_THAT(Centroid(triangle), Near(2, 4.0f / 3));
    // Centroid leaves the list it was given one point longer, so the length and area have to be
    // measured before it.
    EXPECT_EQ(triangle.size(), 4u);

    Shape flat{{0, 0}, {1, 0}, {5, 0}};
    // With no area to weigh by, the result is the mean of the points: (0 + 1 + 5) / 3 = 2.
    EXPECT_THAT(Centroid(flat), Near(2, 0));

    const ErrorWatch log;
    EXPECT_EQ(CalculatePolygonArea(Shape{{0, 0}, {1, 1}}), 0);
    EXPECT_TRUE(log.WasLogged("A polygon must have at least 3 points."));

    Shape mixed{Square[2], Square[0], Square[3], Square[1]};
    SortPolygonClockwise(mixed);
    EXPECT_EQ(mixed, Square);
}

TEST(GeometryTest, SplitsAPath) {
    const Shape first{{0, 0}, {4, 0}, {4, 1}}, second{{4, 1}, {4, 4}, {0, 4}};
    // The split point ends the first half and begins the second.
    EXPECT_EQ(SplitPathAtPoint(Square, {4, 1}), PathHalves(first, second));
    // The optional point picks which half comes first: the one whose end, (0, 4), lies near (0,
    // 5).
    EXPECT_EQ(SplitPathAtPoint(Square, {4, 1}, {0, 5}), PathHalves(second, first));
    // A point off the path splits nothing, and the whole path is the first half.
    EXPECT_EQ(SplitPathAtPoint(Square, {2, 2}, {}), PathHalves(Square, {}));
}

}  // namespace
