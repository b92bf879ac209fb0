/*
 * Pops itself first and then its neighbours, by sweeping spheres along the directions that each
 * subclass gives. A neighbour's Pop can start a blast of its own, so blasts chain within a single
 * call.
 */
#include "level/destroyables/Booster.h"

#include "engine/physics/Physics.h"
#include "level/VibrationController.h"
#include "level/destroyables/Gift.h"

namespace {

constexpr float Rise = 0.7f;
/// So short that the bomb's sweep is a sphere.
constexpr float BombSweep = 0.01f;

}  // namespace

void Booster::Pop() {
    if (IsPopped()) return;

    // Marks this object popped before the blast. When two bombs reach each other, the second one's
    // sweep finds the first already popped and the recursion ends.
    Squash(Rise);
    VibrationController::Instance->TriggerHeavyImpact();
    OnPop.Raise(*this);
    Blast();
}

void Booster::Sweep(std::initializer_list<Vector3> directions, float radius, float distance) const {
    // Only the width grows: 0.2 becomes 0.4, while the distance stays as it was.
    if (IsUpgraded()) radius *= 2;

    for (const auto direction : directions) {
        for (const auto& hit : engine::Physics::SphereCastAll({Object().Position(), direction}, radius, distance)) {
            auto* victim = hit.collider->Object().Find<Destroyable>();
            // Calls Pop directly, without the contact handler, so the victim's poppedBy keeps its
            // default of Foam and a candy rises as it does under foam.
            if (victim && !dynamic_cast<Gift*>(victim)) victim->Pop();
        }
    }
}

void Bomb::Blast() {
    Sweep({engine::axis::Forward}, radius, BombSweep);
}

void Rocket::Blast() {
    Sweep({engine::axis::Right, -engine::axis::Right}, radius, distance);
}

void Star::Blast() {
    Sweep({{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}, radius, distance);
}
