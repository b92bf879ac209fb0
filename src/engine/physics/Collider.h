// Trigger volumes. They follow their object's position, rotation and scale, and take its tag and layer.
#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    enum class Shape { Sphere, Box };

    ~Collider() override;

    /// In the object's own space.
    Vector3 center;
    /// A contact needs one of its two colliders to seek it. Set this on the few that do the touching (a foam's head,
    /// a bottle, a drop zone); the many that wait to be touched then cost nothing per step. A seeker is swept from
    /// where it was at the last step, so it cannot jump over anything.
    bool seeksContacts = false;

protected:
    Collider(Shape shape, Vector3 extents);

    Vector3 Extents() const { return extents; }

private:
    friend class PhysicsWorld;

    struct Proxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Shape shape;
    Vector3 extents;
    /// Made when the collider is first needed by a query.
    std::unique_ptr<Proxy> proxy;
    bool isQueued = false;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius) : Collider(Shape::Sphere, Vector3(radius)) {}

    /// In the object's own space.
    float Radius() const { return Extents().x; }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size) : Collider(Shape::Box, size * 0.5f) {}
};

/// For a component that wants to hear of the contacts of a collider on its own object.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Not sent when either collider was disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine
