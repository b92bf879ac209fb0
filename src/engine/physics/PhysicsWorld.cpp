/*
 * Finds which colliders touch, first by bounding boxes in a tree and then by the exact distance
 * between convex hulls. Colliders that were enabled or moved wait in a queue, and their hulls and
 * leaves are brought up to date just before a search. At each step every enabled seeker is swept
 * from its last place, and the difference from its previous contacts becomes exit and enter calls
 * to the listeners on both objects. Casts run the same search with a swept sphere, then work out
 * how far it got.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/Guarded.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Everything within `radius` of the convex hull of some points: a sphere, a box, or either of them swept.
struct Hull {
    static Hull Sphere(Vector3 center, float radius) { return {{center}, 1, radius}; }

    // The hull of a shape at both ends of a straight move is the space it passes through. The
    // number of points doubles, so a box goes from 8 to 16 and fills the array: it can be swept
    // only once.
    Hull SweptBy(Vector3 offset) const {
        Hull swept = *this;
        for (int i = 0; i < count; ++i) swept.points[swept.count++] = points[i] + offset;
        return swept;
    }

    // Relies on the order of the points: the first and last corners from BoxHull are opposite
    // ones. For a swept hull this is the middle of the way.
    Vector3 Center() const { return (points[0] + points[count - 1]) * 0.5f; }

    std::array<Vector3, 16> points;
    int count = 0;
    float radius = 0;
};

struct Collider::Proxy {
    btDbvtNode* leaf = nullptr;
    Hull hull;
    /// For a seeker: where it was at the last step, and what it touched then.
    Vector3 lastCenter;
    std::vector<Ref<Collider>> contacts;
};

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btDbvtVolume VolumeOf(const Hull& hull) {
    Bounds bounds{hull.points[0], hull.points[0]};
    for (int i = 1; i < hull.count; ++i)
        bounds = {glm::min(bounds.min, hull.points[i]), glm::max(bounds.max, hull.points[i])};
    return btDbvtVolume::FromMM(ToBullet(bounds.min - hull.radius), ToBullet(bounds.max + hull.radius));
}

// Bullet sees only the bare points, and the radii are compared with the gap afterwards: two
// spheres of radius 1 and 2 touch when their centres are 3 apart. Distance returns false for hulls
// that penetrate, which counts as touching. The shapes keep pointers to the arrays, so these must
// outlive them.
bool Overlap(const Hull& a, const Hull& b) {
    // Measured from one of them, since precision is poor thousands of units up.
    std::array<btVector3, 16> pointsA, pointsB;
    for (int i = 0; i < a.count; ++i) pointsA[i] = ToBullet(a.points[i] - b.points[0]);
    for (int i = 0; i < b.count; ++i) pointsB[i] = ToBullet(b.points[i] - b.points[0]);
    const btConvexPointCloudShape shapeA(pointsA.data(), a.count, {1, 1, 1}, false);
    const btConvexPointCloudShape shapeB(pointsB.data(), b.count, {1, 1, 1}, false);

    btGjkEpaSolver2::sResults gap;
    const auto& identity = btTransform::getIdentity();
    return !btGjkEpaSolver2::Distance(&shapeA, identity, &shapeB, identity, {1, 0, 0}, gap) ||
           gap.distance <= a.radius + b.radius;
}

/// How much of `offset` the sphere travels before it touches `target`, which it is known to do.
float ShareUntilTouch(const Hull& sphere, Vector3 offset, const Hull& target) {
    if (Overlap(sphere, target)) return 0;
    float clear = 0;
    float touching = 1;
    // Halves the interval 16 times, down to 1/65536 of the way. This works because a longer sweep
    // contains every shorter one. If the touch comes at 0.3, then 0.5 overlaps, 0.25 is clear,
    // 0.375 overlaps, and so on.
    for (int i = 0; i < 16; ++i) {
        const float middle = (clear + touching) / 2;
        (Overlap(sphere.SweptBy(offset * middle), target) ? touching : clear) = middle;
    }
    return touching;
}

Hull BoxHull(const SceneObject& object, Vector3 center, Vector3 extents) {
    Hull hull{.count = 8};
    for (int i = 0; i < hull.count; ++i) {
        // The bits of i choose the signs: 5 is binary 101 and gives (1, -1, 1).
        const Vector3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        hull.points[i] = object.ToWorldPoint(center + corner * extents);
    }
    return hull;
}

Hull SphereHull(const SceneObject& object, Vector3 center, float radius) {
    const Vector3 scale = glm::abs(object.WorldScale());
    // An uneven scale does not make an ellipsoid; the largest axis counts. Radius 1 under scale
    // (1, -3, 2) becomes 3.
    return Hull::Sphere(object.ToWorldPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void Tell(Collider& collider, void (TriggerListener::*callback)(Collider&), Collider& other) {
    const auto& components = collider.Object().Components();
    // Goes by index and reads the size anew each time, because a callback may add components,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<TriggerListener*>(components[i].get());
        if (listener && components[i]->IsActiveAndEnabled()) Guarded([&] { (listener->*callback)(other); });
    }
}

void TellBoth(Collider& a, void (TriggerListener::*callback)(Collider&), Collider& b) {
    if (!a.IsActiveAndEnabled() || !b.IsActiveAndEnabled()) return;
    Tell(a, callback, b);
    Tell(b, callback, a);
}

bool Contains(const std::vector<Ref<Collider>>& colliders, Collider& collider) {
    return std::ranges::find(colliders, Ref(collider)) != colliders.end();
}

}  // namespace

Collider::Collider(Shape shape, Vector3 extents) : shape(shape), extents(extents) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::OnMoved() {
    PhysicsWorld::Current().Queue(*this);
}

PhysicsWorld::PhysicsWorld() : tree(std::make_unique<btDbvt>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    Queue(collider);
    if (!collider.seeksContacts) return;

    seekers.emplace_back(collider);
    // A seeker gets its proxy at once, since Remove looks into the contacts of every seeker. Its
    // last centre starts where it is now, so the first step does not sweep it from elsewhere.
    collider.proxy = std::make_unique<Collider::Proxy>();
    collider.proxy->lastCenter = collider.Object().ToWorldPoint(collider.center);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The leaf holds a plain pointer to the collider, so it must leave the tree before the proxy
    // that knows it is gone.
    if (collider.proxy && collider.proxy->leaf) tree->remove(collider.proxy->leaf);
    collider.proxy.reset();
    // Must come before the loop below, which would otherwise reach this collider's own proxy,
    // already reset. Contacts are dropped here without an exit call.
    std::erase(seekers, Ref(collider));
    for (const auto& seeker : seekers) std::erase(seeker->proxy->contacts, Ref(collider));
}

void PhysicsWorld::Queue(Collider& collider) {
    // The flag keeps a collider that moves many times between searches from being queued more than
    // once.
    if (!std::exchange(collider.isQueued, true)) queued.emplace_back(collider);
}

void PhysicsWorld::PlaceQueued() {
    for (const auto& collider : queued) {
        if (!collider) continue;
        // Cleared even for a disabled collider, or it could not be queued when it is enabled
        // again.
        collider->isQueued = false;
        if (!collider->IsActiveAndEnabled()) continue;

        if (!collider->proxy) collider->proxy = std::make_unique<Collider::Proxy>();
        auto& proxy = *collider->proxy;
        proxy.hull = collider->shape == Collider::Shape::Box
                         ? BoxHull(collider->Object(), collider->center, collider->extents)
                         : SphereHull(collider->Object(), collider->center, collider->extents.x);
        auto volume = VolumeOf(proxy.hull);
        if (proxy.leaf) {
            tree->update(proxy.leaf, volume);
        } else {
            proxy.leaf = tree->insert(volume, collider.Get());
        }
    }
    queued.clear();
}

// Callers must run PlaceQueued first, as this reads the tree and hulls as they are. The result is
// sorted by distance from the hull's first point, which for a cast is its origin.
std::vector<Collider*> PhysicsWorld::Touching(const Hull& hull) const {
    struct Gatherer : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }
        std::vector<Collider*> found;
    } near;
    tree->collideTV(tree->m_root, VolumeOf(hull), near);
    std::erase_if(near.found, [&](const Collider* collider) { return !Overlap(hull, collider->proxy->hull); });

    // The tree's own order depends on its history; a seed must give the same game whatever that was.
    std::ranges::sort(near.found, {}, [&](const Collider* collider) {
        return std::pair(SquaredLength(collider->proxy->hull.Center() - hull.points[0]), collider->InstanceId());
    });
    return near.found;
}

void PhysicsWorld::SendContacts() {
    PlaceQueued();
    // Goes through a copy, since callbacks may enable or disable seekers and so change the list.
    for (const auto& seeker : std::vector(seekers)) {
        if (seeker->IsActiveAndEnabled()) SendContactsOf(*seeker);
    }
}

void PhysicsWorld::SendContactsOf(Collider& seeker) {
    // Repeated for each seeker, because the callbacks of the one before may have moved or enabled
    // colliders.
    PlaceQueued();
    auto& proxy = *seeker.proxy;
    const Vector3 center = proxy.hull.Center();
    // Sweeps backwards, from the present place to the last one: a seeker that went from x = 2 to x
    // = 5 is swept by -3.
    auto touching = Touching(proxy.hull.SweptBy(std::exchange(proxy.lastCenter, center) - center));
    // Of two seekers, the one that noticed first keeps the contact.
    std::erase_if(touching,
                  [&](const Collider* other) { return other == &seeker || Contains(other->proxy->contacts, seeker); });

    // Farthest from here first: that is the order in which the seeker passed them.
    const std::vector<Ref<Collider>> now(touching.rbegin(), touching.rend());
    // Stored before any callback runs, so that a collider disabled by one is also erased from the
    // new contacts. The loops use local copies, as a callback may disable the seeker and destroy
    // its proxy.
    const auto before = std::exchange(proxy.contacts, now);
    for (const auto& other : before) {
        if (!Contains(now, *other)) TellBoth(seeker, &TriggerListener::OnTriggerExit, *other);
    }
    for (const auto& other : now) {
        if (!Contains(before, *other)) TellBoth(seeker, &TriggerListener::OnTriggerEnter, *other);
    }
}

std::vector<Physics::Hit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers) {
    PlaceQueued();
    const Hull sphere = Hull::Sphere(ray.origin, radius);
    const Vector3 offset = Normalized(ray.direction) * distance;

    std::vector<Physics::Hit> hits;
    for (auto* collider : Touching(sphere.SweptBy(offset))) {
        // Bit n of the mask stands for layer n: a mask of 8 lets through only layer 3.
        if ((layers >> collider->Object().layer & 1) == 0) continue;
        hits.push_back({collider, distance * ShareUntilTouch(sphere, offset, collider->proxy->hull)});
    }
    // Stable, so that colliders at equal distance, such as all those overlapped at the start, keep
    // the order from Touching.
    std::ranges::stable_sort(hits, {}, &Physics::Hit::distance);
    return hits;
}

std::vector<Physics::Hit> Physics::SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers) {
    return PhysicsWorld::Current().SphereCastAll(ray, radius, distance, layers);
}

std::optional<Physics::Hit> Physics::SphereCast(const Ray& ray, float radius, float distance, LayerMask layers) {
    const auto hits = SphereCastAll(ray, radius, distance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
