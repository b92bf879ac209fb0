/*
 * Moves objects through small scenes to check contacts, casts and rigid bodies. Everything hangs
 * under the fixture's root, and a move is noticed only once Step or Wait has let frames pass. A
 * Witness beside a collider notes what its object touches and leaves, in order.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Witness : public Component, public engine::TriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override { seen.push_back("+" + other.Object().Name()); }
    void OnTriggerExit(engine::Collider& other) override { seen.push_back("-" + other.Object().Name()); }

    std::vector<std::string> seen;
};

class PhysicsTest : public EngineTest {
protected:
    engine::Collider& Ball(const std::string& name, Vector3 position, float radius = 0.8f) {
        return root.AddChild(name, position).Add<engine::SphereCollider>(radius);
    }
};

}  // namespace

TEST_F(PhysicsTest, AFastSeekerTouchesEverythingOnItsWayInOrder) {
    auto& head = Ball("head", {0, 2000, 0}, 0.5f);
    head.seeksContacts = true;
    const auto& witness = head.Object().Add<Witness>();
    Ball("high", {0, 2010, 0});
    Ball("low", {0.5f, 2005, 0});
    // Its centre is 1.4 from the head's path, more than the two radii of 0.5 and 0.8 together, so
    // it is missed; low, at 0.5, is not.
    Ball("beside", {1.4f, 2005, 0});
    Step(3);

    // One jump over both balls: only a sweep along the way can find them, as the head touches
    // neither where it lands.
    head.Object().SetPosition({0, 2030, 0});
    Step(4);
    EXPECT_THAT(witness.seen, ElementsAre("+low", "+high", "-low", "-high"));

    // Switched off, it leaves no trail on its way home.
    head.SetEnabled(false);
    head.Object().SetPosition({0, 2000, 0});
    head.SetEnabled(true);
    Step(4);
    EXPECT_EQ(witness.seen.size(), 4u);
}

TEST_F(PhysicsTest, AZoneNoticesWhatIsCarriedThroughIt) {
    auto& zone = root.AddChild("zone").Add<engine::BoxCollider>(Vector3(4, 2, 2));
    // Only the zone seeks, yet the listener on the item hears of the contact.
    zone.seeksContacts = true;
    auto& item = Ball("item", {5, 0, 0}, 0.5f).Object();
    const auto& witness = item.Add<Witness>();
    // The zone ends at x = 2 and the ball reaches 0.5 further, so 2.4 touches and 2.6 does not.
    for (const float x : {5.0f, 2.4f, 0.0f, 2.6f}) {
        item.SetPosition({x, 0, 0});
        Step(3);
    }
    EXPECT_THAT(witness.seen, ElementsAre("+zone", "-zone"));
}

TEST_F(PhysicsTest, CastsReportWhatTheyOverlapAtTheStartAndHonourLayers) {
    for (const float x : {-2, 0, 2}) {
        for (const float y : {-2.5f, 0.0f, 2.5f}) Ball("near", {x, y, 0});
    }
    auto& far = Ball("far", {20, 0, 0});
    far.Object().layer = 3;
    Wake();

    // The farthest centres are about 3.2 away, within the radii of 3 and 0.8, so all nine overlap
    // before the sphere moves.
    EXPECT_EQ(engine::Physics::SphereCastAll({{}, engine::axis::Forward}, 3, 0.01f).size(), 9u);
    // The mask holds layer 3 alone, so the near balls in the way are passed through.
    const auto hit = engine::Physics::SphereCast({{}, {2, 0, 0}}, 0.2f, 32, 1u << 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &far);
    // The distance is how far the sphere's centre travels: 20 - 0.8 - 0.2 = 19.
    EXPECT_NEAR(hit->distance, 19, 0.01);
}

TEST_F(PhysicsTest, BlastedDebrisFliesOutAndLandsOnTheFloor) {
    root.AddChild("floor", {0, -0.5f, 0}).Add<engine::RigidBody>(Vector3(100, 1, 100));
    auto& shard = root.AddChild("shard", {0.5f, 2, 0}).Add<engine::RigidBody>(Vector3(0.4f));
    Wait(0.5f);
    // A body stays kinematic until told otherwise, so it has not fallen.
    EXPECT_EQ(shard.Object().Position().y, 2);

    shard.SetKinematic(false);
    // The blast is level with the shard and to its left, which sends it along +x.
    shard.AddExplosionImpulse(4, {0, 2, 0}, 2);
    Wait(5);
    EXPECT_GT(shard.Object().Position().x, 1.5f);
    // Half of its 0.4 above the floor's top, which lies at 0.
    EXPECT_NEAR(shard.Object().Position().y, 0.2f, 0.05f);
}
