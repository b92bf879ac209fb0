#include "engine/tween/Ease.h"

#include "engine/tween/EaseShapes.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };

float In(Family family, float t) {
    switch (family) {
        case Family::Sine: return shapes::Sine(t);
        case Family::Quad: return shapes::Power<2>(t);
        case Family::Cubic: return shapes::Power<3>(t);
        case Family::Expo: return shapes::Expo(t);
        case Family::Back: return shapes::Back{}(t);
        case Family::Elastic: return shapes::Elastic{}(t);
        case Family::Bounce: return shapes::Bounce(t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    // After Linear, the enumeration lists each family in its three directions.
    const int index = static_cast<int>(ease) - 1;
    const auto shape = [index](float x) { return In(static_cast<Family>(index / 3), x); };
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In: return shape(t);
        case Direction::Out: return shapes::Out(shape, t);
        case Direction::InOut: break;
    }
    return shapes::InOut(shape, t);
}

}  // namespace engine
