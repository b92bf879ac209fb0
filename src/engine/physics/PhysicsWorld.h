// Keeps the enabled colliders in a bounding-volume tree, answers casts, and sends trigger contacts at each fixed step.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/physics/Physics.h"

struct btDbvt;

namespace engine {

struct Hull;

class PhysicsWorld : public Subsystem<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void SendContacts();
    std::vector<Physics::Hit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers);

private:
    friend class Collider;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Queue(Collider& collider);
    void PlaceQueued();
    std::vector<Collider*> Touching(const Hull& hull) const;
    void SendContactsOf(Collider& seeker);

    std::unique_ptr<btDbvt> tree;
    /// New or moved since the tree was last brought up to date.
    std::vector<Ref<Collider>> queued;
    std::vector<Ref<Collider>> seekers;
};

}  // namespace engine
