/*
 * Checks number, vector, point and bit mask helpers against worked results. Most tests fill a
 * table whose initializers make the calls, then compare the entries in one loop, so a failure is
 * told apart by the index or value added to its message. The tables also pin edge cases: input
 * outside its range, empty ranges, zero vectors and ties in rounding.
 */
#include "foundation/Utilities.h"
#include "foundation/data/BitMaskExtensions.h"
#include "foundation/math/EasingFunctionsSingle.h"
#include "foundation/math/MathParabola.h"
#include "support/Near.h"

namespace {

using namespace EasingFunctionsSingle;
using namespace MathExtensions;
using namespace VectorExtensions;

// The curves are sampled at 0.65, past the middle, where an in-out ease is on its second half:
// EaseInOutQuad gives 1 - 2 * 0.35 * 0.35 = 0.755, while EaseInQuad gives 0.65 * 0.65 = 0.4225.
TEST(MathHelpersTest, EveryEaseRunsFromZeroToOneAlongItsOwnCurve) {
    // clang-format off
    const std::pair<float (*)(float), float> valuesAt65Percent[] = {
        {Linear, 0.65f}, {SmoothStep, 0.71825f}, {SmootherStep, 0.76483f},
        {EaseInSine, 0.4775f}, {EaseOutSine, 0.8526f}, {EaseInOutSine, 0.7270f},
        {EaseInQuad, 0.4225f}, {EaseOutQuad, 0.8775f}, {EaseInOutQuad, 0.7550f},
        {EaseInCubic, 0.2746f}, {EaseOutCubic, 0.9571f}, {EaseInOutCubic, 0.8285f},
        {EaseInQuart, 0.1785f}, {EaseOutQuart, 0.9850f}, {EaseInOutQuart, 0.8800f},
        {EaseInQuint, 0.1160f}, {EaseOutQuint, 0.9947f}, {EaseInOutQuint, 0.9160f},
        {EaseInExpo, 0.0884f}, {EaseOutExpo, 0.9890f}, {EaseInOutExpo, 0.9375f},
        {EaseInCirc, 0.2401f}, {EaseOutCirc, 0.9367f}, {EaseInOutCirc, 0.8571f},
        {EaseInBounce, 0.0736f}, {EaseOutBounce, 0.8327f}, {EaseInOutBounce, 0.8403f},
        {[](float t) { return EaseInBack(t); }, 0.0230f},
        {[](float t) { return EaseOutBack(t); }, 1.0926f},
        {[](float t) { return EaseInOutBack(t); }, 1.0192f},
        {[](float t) { return EaseInElastic(t); }, 0.0442f},
        {[](float t) { return EaseOutElastic(t); }, 0.9945f},
        {[](float t) { return EaseInOutElastic(t); }, 0.9610f},
    };
    // clang-format on
    for (const auto& [ease, value] : valuesAt65Percent) {
        // A function pointer prints no name, but the expected values all differ, so the value
        // tells which ease failed.
        SCOPED_TRACE(value);
        EXPECT_NEAR(ease(0), 0, 1e-6f);
        EXPECT_NEAR(ease(0.65f), value, 1e-4f);
        EXPECT_NEAR(ease(1), 1, 1e-6f);
    }
    EXPECT_EQ(EaseInQuad(2), 4) << "the time is not clamped";
}

// Halves snap to the even neighbour: 2.5 goes down to 2 and 3.5 up to 4. The Summation entry is
// compared as floats, which are 128 apart near 1,250,025,000, so it holds only to that accuracy.
TEST(MathHelpersTest, Numbers) {
    const std::pair<float, float> cases[] = {
        {Normalize(15, 0, 10, false, true), 1},
        {Normalize(-3, 0, 10, true, true), 1},
        {Denormalize(0.25f, 10, 2), 4},
        {Remap(15, 0, 10, 0, 1), 1.5f},
        {Utilities::Remap(0.125f, 0, 0.5f, 1, 0), 0.75f},
        {Utilities::Remap(2, 0, 1, 0, 10, true), 10},
        {InverseLerp01(15, 0, 10), 1},
        {InverseLerp01(3, 2, 2), 0},
        {Snap(2.5f, 1), 2},
        {Snap(3.5f, 1), 4},
        {Snap(3, 2, 0.5f), 3.5f},
        {RoundToDecimalPlaces(0.125f, 2), 0.12f},
        {Summation(50'000), 1'250'025'000},
        {GetAngleYPlane({0, 5, 1}, 10), 100},
        {GetAngleXPlane({5, 1, 1}), 45},
        {GetAngleCorrect({1, 0, 0}), 180},
        {GetAngleCorrect({-1, 0, 0}), 0},
        {GetAngleCorrect({0, 1, 0}, 100), 10},
        {GetPseudoAngle({-1, 1}), 1.5f},
        {InverseWeightedAverage(std::array{10.0f, 20.0f, 30.0f}), 1.0f / 6},
        {InverseWeightedAverage(std::array{7.0f, 7.0f}), 7},
        {FindInWhichSideVectorIs(engine::axis::Forward, engine::axis::Right), 1},
        {GetPointSide({0, 0}, {1, 0}, {3, 2}), 1},
    };
    // The index comes from subtracting addresses, so the loop must bind by reference; a copied
    // entry would not lie within the array.
    for (const auto& entry : cases) EXPECT_NEAR(entry.first, entry.second, 1e-4f) << "case " << &entry - cases;
}

// At time 1.5 the parabola stays at the end's x of 2 while its height goes on to 4 * 1.5 * (1 -
// 1.5) = -3. Snapped directions keep their length: (-4, 0, 3) becomes (-5, 0, 0).
TEST(MathHelpersTest, Points) {
    const Vector3 origin, end{2, 0, 0};
    const std::pair<Vector3, Vector3> cases[] = {
        {MathParabola::Parabola(origin, end, 1, 0.5f), {1, 1, 0}},
        {MathParabola::Parabola(origin, end, 1, 1.5f), {2, -3, 0}},
        {Utilities::GetClosestPointOnFiniteLine({1, 5, 0}, origin, end), {1, 0, 0}},
        {Utilities::GetClosestPointOnFiniteLine({9, 5, 0}, origin, end), end},
        {Utilities::GetClosestPointOnFiniteLine({9, 5, 0}, end, end), end},
        {{Utilities::DefineRectanglePoint({0, 0}, {10, 0}, 2, 3), 0}, {3, 2, 0}},
        {{GetBezierPoint({0, 0}, {0, 4}, {4, 4}, {4, 0}, 0.25f), 0}, {0.625f, 2.25f, 0}},
        {MirrorPoint({1, 5, 0}, {0, 2, 0}, {0, 9, 0}), {1, -1, 0}},
        {SnapDirectionOnXZ({1, 0, 1}, 90), {0, 0, std::sqrt(2.0f)}},
        {SnapDirectionOnXZ({-4, 0, 3}, 90), {-5, 0, 0}},
        {SnapDirectionOnXZ({3, 0, -4}, 90), {0, 0, -5}},
        {SnapDirectionOnXZ(origin, 90), origin},
    };
    for (const auto& entry : cases) EXPECT_THAT(entry.first, Near(entry.second)) << "case " << &entry - cases;
}

TEST(MathHelpersTest, NearDuplicatesGoAndTheFirstOfEachStays) {
    std::vector<Vector2> points{{0, 0}, {1, 0}, {0.05f, 0}, {1, 0.05f}};
    EXPECT_TRUE(ContainsApproximateDuplicate(points, 0.1f));
    RemoveApproximateDuplicates(points, 0.1f);
    EXPECT_FALSE(ContainsApproximateDuplicate(points, 0.1f));
    // The literal rounds to the next float above 1, so an exact comparison would take it for a new
    // point.
    EXPECT_FALSE(TryAddPoint(points, {1.0000001f, 0}));
    EXPECT_TRUE(TryAddPoint(points, {2, 0}));
    EXPECT_EQ(points, (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}}));
}

// Layer 33 counts as layer 1, since 33 modulo 32 is 1, and bit 1 is set in 0b110. The smallest
// integer has its sign bit alone set.
TEST(MathHelpersTest, Masks) {
    EXPECT_TRUE(BitMaskExtensions::IsMoreThatOneBitSet(3));
    EXPECT_FALSE(BitMaskExtensions::IsMoreThatOneBitSet(std::numeric_limits<std::int32_t>::min()));
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(0b110, 33));
    EXPECT_FALSE(LayerExtensions::LayerMaskEqualsLayer(0b101, 1));
}

}  // namespace
