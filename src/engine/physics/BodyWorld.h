// Simulates the rigid bodies. While none of them is free to move, it does nothing and holds no simulation.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {

class BodyWorld : public Subsystem<BodyWorld> {
public:
    BodyWorld();
    ~BodyWorld();

    void Step(float seconds);

private:
    friend class RigidBody;

    struct Simulation;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    RigidBody::Body& Simulated(RigidBody& body);

    std::unique_ptr<Simulation> simulation;
    std::vector<RigidBody*> kinematic;
    std::vector<RigidBody*> dynamic;
};

}  // namespace engine
