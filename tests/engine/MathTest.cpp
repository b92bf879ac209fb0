/*
 * Pins down the conventions of the engine's maths: rotations in degrees, curves, splines and
 * random draws. The tests share nothing, and rotated or projected points are compared within a
 * tolerance.
 */
#include <gmock/gmock.h>

#include "engine/math/BSpline.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

using namespace engine;

TEST(Math, EulerAnglesApplyZThenXThenYAndComeBack) {
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * axis::Forward, -axis::Up), 1e-5f);
    // Z takes right to up, X takes up to forward and Y takes forward back to right; any other
    // order ends elsewhere.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * axis::Right, axis::Right), 1e-5f);
    for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(300, 0, 359), Vector3(90, 45, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST(Math, TurnsReachTheirDirectionEvenFromTheOpposite) {
    // For the opposite direction the cross product is zero and gives no axis to turn about, so one
    // has to be chosen.
    for (const Vector3& to : {axis::Up, -axis::Up, -axis::Forward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_LT(glm::distance(FromToRotation(axis::Up, to) * axis::Up, to), 1e-5f);
        EXPECT_LT(glm::distance(LookRotation(to) * axis::Forward, to), 1e-5f);
    }
}

TEST(Math, ACurveIsStraightBetweenTwoKeysAndNeverOvershoots) {
    const Curve line{{0, 14}, {1, 6}};
    // A quarter of the way from 14 to 6 is 12; past the last key the curve holds its value.
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 12);
    EXPECT_EQ(line.Evaluate(7), 6);

    // A smooth tangent through the middle key would rise above 1 here.
    const Curve plateau{{0, 0}, {0.1f, 1}, {1, 1}};
    for (int i = 0; i <= 100; ++i) EXPECT_LE(plateau.Evaluate(static_cast<float>(i) / 100), 1);
}

TEST(Math, ASplineProjectsOntoItselfAndEndsAtExactlyOne) {
    const BSpline spline({{0, 2, 0}, {0, 2, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 4}, {0, 0, 4}});
    for (const float percent : {0.2f, 0.35f, 0.7f}) {
        const Vector3 point = spline.Evaluate(percent);
        EXPECT_LT(glm::distance(spline.Project(point + axis::Right).position, point), 0.02f) << percent;
    }
    EXPECT_LT(spline.Project({0, 0.5f, 4}).percent, 1);
    // Beyond the end the projection stops at exactly 1, so callers can compare with it.
    EXPECT_EQ(spline.Project({0, -0.1f, 4.2f}).percent, 1);
}

TEST(Math, IntegerDrawsExcludeTheirSecondBound) {
    const auto drawn = [](int from, int to) {
        RandomStream stream(7);
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(stream.Range(from, to));
        return values;
    };
    EXPECT_THAT(drawn(2, 5), testing::ElementsAre(2, 3, 4));
    // With the bounds reversed the first still counts and the second does not.
    EXPECT_THAT(drawn(5, 2), testing::ElementsAre(3, 4, 5));
    EXPECT_THAT(drawn(3, 3), testing::ElementsAre(3));
}
