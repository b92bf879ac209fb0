/*
 * Plays interface and particle effects and checks where their particles are, how many there are,
 * and which animations keep running when scaled time is stopped. The coins flying to a counter are
 * pooled objects on the canvas, so those tests count the active children. The other effects get a
 * particle system whose particles stay put for a minute, which turns each play into a mark that
 * can be read back later. Fields are filled in before the first step or start call that uses them.
 */
#include "engine/particles/ParticleSystem.h"
#include "ui/InterfaceTest.h"
#include "ui/animation/AttractAnimationFadePop.h"
#include "ui/animation/AttractAnimationScale.h"
#include "ui/animation/AttractAnimationSplash.h"
#include "ui/animation/Shaker.h"
#include "ui/effects/AttractableParticleSystem.h"
#include "ui/effects/AttractableParticleUI.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/effects/Fireworks.h"
#include "ui/effects/VisualEffect.h"

namespace {

using engine::Heard;
using engine::ParticleSystem;

class EffectsTest : public InterfaceTest {
protected:
    AttractableParticlesSystemUI& AddFlyToCounter() {
        auto& system = kit::Group(canvas, "Coins").Add<AttractableParticlesSystemUI>();
        system.container = system.Object();
        system.attractor = kit::Group(canvas, "Counter", {-300, 600});
        system.particlePrefab = {"Coin", [](RectObject & coin) -> auto& {return coin.Add<AttractableParticleUI>();
    }
};
// Still part of AddFlyToCounter: the brace below closes this method.
return system;
}  // namespace

// Spent particles stay as inactive children for the next burst, so only the active ones count as
// flying.
static std::vector<AttractableParticleUI*> Flying(const AttractableParticlesSystemUI& system) {
    auto particles = system.Object().FindAllInChildren<AttractableParticleUI>();
    std::erase_if(particles, [](const auto* particle) { return !particle->IsActive(); });
    return particles;
}

/// With a system of single, still, long-lived particles, which mark where it was played.
template <class T>
T& AddEffect() {
    auto& object = root.AddChild("Effect");
    object.Add<ParticleSystem>(engine::ParticleSettings{.bursts = {{1}}, .lifetime = 60, .startSpeed = 0});
    return object.Add<T>();
}

// Reads the system that AddEffect put on the same object, so it works only for effects made there.
static const auto& MarksOf(const Component& effect) {
    return effect.Object().Get<ParticleSystem>().Particles();
}
}
;

TEST_F(EffectsTest, ABurstGrowsThePoolAndFliesToTheCounterWhileTimeIsStopped) {
    auto& system = AddFlyToCounter();
    Heard completed(system.OnCompleted);
    Time::SetScale(0);
    Step();

    system.Play(Vector3(0), 70);
    Wait(0.45f);
    ASSERT_EQ(Flying(system).size(), 70u);
    // Before the flight to the counter, the coins are still gathered within about 20 units of the
    // point where they were played.
    for (auto* coin : Flying(system)) EXPECT_LE(glm::length(coin->Rect().AnchoredPosition()), 20.1f);

    // Holds the coins that were active just before the latest step. Once completion is heard they
    // are already switched off, so this is how their final approach can be checked, within 75
    // units of the counter at (-300, 600).
    std::vector<AttractableParticleUI*> last;
    for (int frame = 0; frame < 60 && !completed; ++frame) {
        last = Flying(system);
        Step();
    }
    EXPECT_TRUE(completed);
    for (auto* coin : last) EXPECT_THAT(coin->Rect().AnchoredPosition(), IsNear(Vector2(-300, 600), 75));
    EXPECT_TRUE(Flying(system).empty());
    // The pool grew to exactly the 70 coins asked for, and they remain as children after the burst
    // has ended.
    EXPECT_EQ(system.Object().Children().size(), 70u);
}

TEST_F(EffectsTest, AStoppedBurstLeavesItsParticlesToTheNext) {
    auto& system = AddFlyToCounter();
    Step();
    system.Play(Vector3(0), 5);
    Wait(0.7f);
    system.Stop();
    // No frame passes between Stop and this check, so the particles must be switched off within
    // the call.
    EXPECT_TRUE(Flying(system).empty());

    system.Play(Vector3(0), 5);
    Wait(0.5f);
    EXPECT_EQ(Flying(system).size(), 5u);
}

TEST_F(EffectsTest, QueuedPuffsPlayOnePerFrameInOrder) {
    auto& smoke = AddEffect<VisualEffect>();
    Step();
    // All three are queued in one frame. Each later step must take just one, moving the object to
    // its place.
    for (const float x : {1.0f, 2.0f, 3.0f}) smoke.PlaySequence({x, 0, 0});
    for (const float x : {1.0f, 2.0f, 3.0f}) {
        Step();
        EXPECT_EQ(smoke.Object().Position().x, x);
    }
    Step(3);
    ASSERT_EQ(MarksOf(smoke).size(), 3u);
    // The second mark stays at 2 although the object has moved on to 3, so particles must not
    // follow the object.
    EXPECT_EQ(MarksOf(smoke)[1].position.x, 2);
}

TEST_F(EffectsTest, FireworksFollowTheirRulesThenFallAnywhereInTheirArea) {
    auto& fireworks = AddEffect<Fireworks>();
    fireworks.camera = camera;
    fireworks.distanceFromCamera = 10;
    fireworks.delay = 0.1f;
    fireworks.count = 3;
    // Each rule gives the x range and then the y range in the viewport. With equal ends nothing is
    // left to chance: the first burst is at (0.1, 0.2) and the second at (0.9, 0.3).
    fireworks.optinalRules = {{0.1f, 0.1f, 0.2f, 0.2f}, {0.9f, 0.9f, 0.3f, 0.3f}};
    fireworks.viewportOffset = {0.4f, 0.7f};
    fireworks.viewportScale = {0.1f, 0.1f};
    Heard started(fireworks.OnPlay);
    Step();

    fireworks.StartFireworks();
    Wait(1);
    ASSERT_EQ(MarksOf(fireworks).size(), 3u);
    const auto seenAt = [&](int burst) { return camera.WorldToViewportPoint(MarksOf(fireworks)[burst].position); };
    EXPECT_THAT(seenAt(0), IsNear(Vector3(0.1f, 0.2f, 10), 0.01f));
    EXPECT_THAT(seenAt(1), IsNear(Vector3(0.9f, 0.3f, 10), 0.01f));
    // With the rules used up, the burst falls in x 0.4 to 0.5 and y 0.7 to 0.8. The centre is
    // (0.45, 0.75) and a corner is about 0.071 away, so 0.075 covers the area.
    EXPECT_THAT(seenAt(2), IsNear(Vector3(0.45f, 0.75f, 10), 0.075f));
    EXPECT_EQ(started.Count(), 1);

    fireworks.StopFireworksNow();
    fireworks.StartFireworksWorld();
    Wait(1);
    // Marks live for 60 seconds, so if the first run's were still there, a second run of three
    // would make six.
    EXPECT_EQ(MarksOf(fireworks).size(), 3u);
}

TEST_F(EffectsTest, AttractedParticlesWaitForTheirDelay) {
    auto& system = AddEffect<AttractableParticleSystem>();
    system.attractor = root.AddChild("Attractor");
    Heard collected(system.OnCollidedWithParticle);
    Step();

    system.PlayMultiple({}, {3, 0, 0}, 0.5f, {0, 0});
    // Ends before the 0.5 s delay has passed, so nothing may have been collected yet.
    Wait(0.4f);
    EXPECT_FALSE(collected);
    Wait(3);
    EXPECT_THAT(collected.Count(), testing::AllOf(testing::Ge(20), testing::Le(30)));
}

TEST_F(EffectsTest, OnlyPulsesAndShakesGoOnWhileTimeIsStopped) {
    auto& pulse = root.AddChild("Pulse").Add<AttractAnimationScale>();
    auto& pop = root.AddChild("Pop").Add<AttractAnimationPopup>();
    auto& shaker = root.AddChild("Shaker").Add<Shaker>();
    shaker.Object().SetLocalEuler({0, 0, 30});
    // Taken with the object tilted by 30 degrees, because switching the shaker off must restore
    // the rotation it started from, not an upright one.
    const Quaternion tilt = shaker.Object().LocalRotation();
    Time::SetScale(0);

    Wait(1.6f);
    EXPECT_GT(pulse.Object().LocalScale().x, 1.01f);
    EXPECT_NE(shaker.Object().LocalScale().x, 1);
    EXPECT_EQ(pop.Object().LocalScale().x, 1);

    shaker.Object().SetActive(false);
    EXPECT_EQ(shaker.Object().LocalRotation(), tilt);
    EXPECT_EQ(shaker.Object().LocalScale().x, 1);
}

TEST_F(EffectsTest, FlashesAndRipplesEndHidden) {
    auto& flash = kit::Page(content, "Flash").Object().Add<AttractAnimationCanvasGroupFadePop>();
    flash.canvasGroup = flash.Object().Get<engine::CanvasGroup>();
    // Nothing here starts the ripple, unlike the flash: it must play by itself once awake.
    auto& ripple = kit::Plate(content, {}, {50, 50}).Object().Add<AttractAnimationSplash>();
    ripple.image = ripple.Object().Get<engine::Image>();
    Step();

    flash.StartAnimation();
    Wait(0.2f);
    EXPECT_GT(flash.canvasGroup->Alpha(), 0.9f);
    Wait(0.9f);
    EXPECT_GT(ripple.image->Alpha(), 0.5f);

    ripple.StopAnimation();
    Wait(0.2f);
    EXPECT_FALSE(flash.Object().IsActive());
    EXPECT_FALSE(ripple.Object().IsActive());
}

}  // namespace
