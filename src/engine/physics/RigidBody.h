// Solid boxes: debris that tumbles under gravity, and the fixed things that it lands on. Triggers never notice them.
#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody : public Component {
public:
    /// A box of this size in the object's own space. It starts kinematic, which also suits a floor or a step.
    explicit RigidBody(Vector3 size);
    ~RigidBody() override;

    Vector3 center;
    float mass = 1;

    /// A kinematic body follows its object; any other moves it.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// An impulse away from `origin` that fades to nothing at `radius`. `upwardModifier` lowers the origin.
    void AddExplosionImpulse(float strength, Vector3 origin, float radius, float upwardModifier = 0);
    /// Turns the body to this world rotation.
    void MoveRotation(Quaternion rotation);

private:
    friend class BodyWorld;

    struct Body;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 size;
    bool isKinematic = true;
    std::unique_ptr<Body> body;
};

}  // namespace engine
