/*
 * Derives the angle from the clock: at speed 10, 90 seconds give 180 degrees.
 */
#include "ui/animation/RotatorZ.h"

#include <cmath>

void RotatorZ::Rotate() {
    Object().SetLocalEuler({0, 0, std::fmod(Time::Now() * speed, 360)});
}
