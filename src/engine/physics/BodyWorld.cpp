/*
 * Moves free boxes with a Bullet simulation and copies their poses back to their objects. Enabled
 * bodies wait in one of two lists, kinematic or dynamic, and the simulation and each solid are
 * made when a step or an explosion first needs them. A step places the kinematic solids from their
 * objects, simulates, then moves the objects of the dynamic ones. A solid takes itself out of the
 * world when destroyed, so solids must go before the simulation does.
 */
#include "engine/physics/BodyWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btTransform PoseOf(const RigidBody& body) {
    const Quaternion rotation = body.Object().Rotation();
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w},
                       ToBullet(body.Object().ToWorldPoint(body.center)));
}

void Follow(RigidBody& body, const btTransform& pose) {
    const btQuaternion turn = pose.getRotation();
    const btVector3& center = pose.getOrigin();
    const Quaternion rotation(turn.w(), turn.x(), turn.y(), turn.z());
    auto& object = body.Object();
    object.SetRotation(rotation);
    // Undoes PoseOf, which gives Bullet the centre of the box and not the object's origin.
    // Unturned, with centre (0, 1, 0), scale 2 and the box at height 5, the object goes to height
    // 3.
    object.SetPosition(Vector3(center.x(), center.y(), center.z()) - rotation * (body.center * object.WorldScale()));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

struct BodyWorld::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, since it points to the members above and must be destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct RigidBody::Body {
    Body(btDynamicsWorld& world, Vector3 size, float mass, const btTransform& pose)
        : world(world), shape(ToBullet(size * 0.5f)), solid(mass, nullptr, &shape, Inertia(mass)) {
        solid.setCenterOfMassTransform(pose);
        solid.setRestitution(0.5f);
        // Debris starts out overlapping, so it collides only with what is fixed.
        constexpr int Fixed = 1, Debris = 2;
        world.addRigidBody(&solid, mass > 0 ? Debris : Fixed, mass > 0 ? Fixed : Debris);
    }

    Body(const Body&) = delete;
    ~Body() { world.removeRigidBody(&solid); }

    btVector3 Inertia(float mass) const {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        return inertia;
    }

    btDynamicsWorld& world;
    // Must stay above solid, whose initialiser already uses the shape for its inertia.
    btBoxShape shape;
    btRigidBody solid;
};

RigidBody::RigidBody(Vector3 size) : size(size) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    BodyWorld::Current().Add(*this);
}

void RigidBody::OnDisable() {
    BodyWorld::Current().Remove(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
    // Add and Remove pick the list by isKinematic, so the body must leave its list before the flag
    // changes. This also drops the solid, which is later made again with the right mass.
    if (IsActiveAndEnabled()) OnDisable();
    isKinematic = kinematic;
    if (IsActiveAndEnabled()) OnEnable();
}

void RigidBody::AddExplosionImpulse(float strength, Vector3 origin, float radius, float upwardModifier) {
    if (isKinematic || !IsActiveAndEnabled()) return;

    const Vector3 offset = Object().ToWorldPoint(center) - origin;
    // With radius 4, a centre 1 away gets 0.75 of the strength and one at 4 or beyond gets none. A
    // radius of 0 or less means no falloff.
    const float falloff = radius > 0 ? Clamp01(1 - glm::length(offset) / radius) : 1;
    const Vector3 impulse = Normalized(offset + axis::Up * upwardModifier) * strength * falloff;
    // A blast never meets a piece dead centre, which is what makes it tumble.
    const Vector3 lever = Object().Rotation() * (size * Object().WorldScale() * 0.1f);

    auto& solid = BodyWorld::Current().Simulated(*this).solid;
    solid.activate();
    solid.applyImpulse(ToBullet(impulse), ToBullet(lever));
}

void RigidBody::MoveRotation(Quaternion rotation) {
    Object().SetRotation(rotation);
    // Without this, the next step would turn a dynamic object back to its solid's old rotation.
    if (body) body->solid.setCenterOfMassTransform(PoseOf(*this));
}

BodyWorld::BodyWorld() = default;

BodyWorld::~BodyWorld() = default;

void BodyWorld::Add(RigidBody& body) {
    (body.isKinematic ? kinematic : dynamic).push_back(&body);
}

void BodyWorld::Remove(RigidBody& body) {
    std::erase(body.isKinematic ? kinematic : dynamic, &body);
    body.body.reset();
}

RigidBody::Body& BodyWorld::Simulated(RigidBody& body) {
    if (!simulation) {
        simulation = std::make_unique<Simulation>();
        simulation->world.setGravity({0, -Gravity, 0});
    }
    if (!body.body) {
        // Scale and mass are read only when the solid is made; a later change waits until it is
        // made again. A mirrored object has a negative scale, hence the abs.
        const Vector3 size = glm::abs(body.size * body.Object().WorldScale());
        body.body =
            std::make_unique<RigidBody::Body>(simulation->world, size, body.isKinematic ? 0 : body.mass, PoseOf(body));
    }
    return *body.body;
}

void BodyWorld::Step(float seconds) {
    if (dynamic.empty()) {
        if (!simulation) return;
        for (auto* body : kinematic) body->body.reset();
        simulation.reset();
        return;
    }

    for (auto* body : kinematic) Simulated(*body).solid.setWorldTransform(PoseOf(*body));
    for (auto* body : dynamic) Simulated(*body);
    // With 0 substeps Bullet advances once, by exactly these seconds.
    simulation->world.stepSimulation(seconds, 0);
    for (auto* body : dynamic) Follow(*body, body->body->solid.getWorldTransform());
}

}  // namespace engine
