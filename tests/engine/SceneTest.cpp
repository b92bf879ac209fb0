/*
 * Checks the order in which components, events and routines act, by having them write into one
 * journal of strings that is compared with an expected list. Probes and coroutines hold the
 * fixture's journal by reference, so their entries interleave as they happened. Tests build
 * objects under root, wake the scene, advance it with Step or Wait, and call Take between phases
 * to start from an empty journal. The last two tests check placement by numbers instead.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

namespace {

/// Writes its callbacks into a journal.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    // Both hooks run after the entry is written, so one that throws or deactivates its object
    // still leaves that entry. An empty hook is skipped.
    Callback whenWaking;
    Callback whenUpdating;

    void Note(const std::string& what) { journal.push_back(name + " " + what); }
    void Hear() { Note("heard"); }

private:
    void OnWake() override {
        Note("wake");
        if (whenWaking) whenWaking();
    }

    void OnUpdate() override {
        Note("update");
        if (whenUpdating) whenUpdating();
    }

    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
    std::string name;
};

class SceneTest : public EngineTest {
protected:
    Probe& AddProbe(const std::string& name) { return root.AddChild(name).Add<Probe>(journal, name); }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

engine::Routine Inner(Journal& journal) {
    co_await engine::RealSeconds(0.1f);
    journal.push_back("inner");
}

engine::Routine Outer(Journal& journal) {
    journal.push_back("first");
    co_await engine::NextFrame();
    journal.push_back("second");
    co_await Inner(journal);
    co_await engine::Seconds(0.1f);
    journal.push_back("last");
}

// The handle is taken by value, as a coroutine's frame keeps a copy of its parameters and this one
// is needed after the first wait. The journal stays a reference and must outlive the routine.
engine::Routine DeactivateThenGoOn(Ref<SceneObject> object, Journal& journal) {
    co_await engine::NextFrame();
    object->SetActive(false);
    journal.push_back("same step");
    co_await engine::NextFrame();
    journal.push_back("next step");
}

engine::Routine UseEmptyRef() {
    co_await engine::NextFrame();
    // The dereference throws, and the exception comes out of the co_await in AwaitFailure, so the
    // entry after it is not written.
    Ref<SceneObject>()->Destroy();
}

engine::Routine AwaitFailure(Journal& journal) {
    co_await UseEmptyRef();
    journal.push_back("after the failure");
}

}  // namespace

TEST_F(SceneTest, WakesInTheGivenOrderAndEnablesEachBeforeTheNext) {
    AddProbe("a");
    auto& b = AddProbe("b");
    auto& hidden = AddProbe("hidden");
    hidden.Object().SetActive(false);
    auto& shy = AddProbe("shy");
    shy.whenWaking = [&] { shy.Object().SetActive(false); };
    EXPECT_THAT(journal, IsEmpty());

    // The one named goes first and the rest follow in the order they were added. The inactive
    // object is passed over, and "shy enable" is missing because that probe deactivates its object
    // while waking.
    run.GetScene().Wake({&b});
    EXPECT_THAT(Take(), ElementsAre("b wake", "b enable", "a wake", "a enable", "shy wake"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("b start", "a start", "b update", "a update"));

    // Activation takes effect at once, without a step. "hidden" has yet to wake, while "shy" has
    // woken already and is just enabled.
    hidden.Object().SetActive(true);
    shy.Object().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden wake", "hidden enable", "shy enable"));
}

TEST_F(SceneTest, StartWaitsUntilActiveAndReenablingNeverDoublesAnUpdate) {
    auto& probe = AddProbe("a");
    Wake();
    probe.Object().SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a wake", "a enable", "a disable"));

    probe.Object().SetActive(true);
    // With Wake, this makes three times that the probe is enabled, yet it must start once and
    // update once per step.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Take();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a update"));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
    auto& parent = root.AddChild("parent");
    const Ref<Probe> child = parent.AddChild("child").Add<Probe>(journal, "child");
    Step();
    Take();

    parent.Destroy();
    // Destroyed twice, through its parent and by itself, the child is still torn down once. Until
    // then it updates and its handle stays valid.
    child->Object().Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(journal, ElementsAre("child update", "child disable", "child destroy"));

    AddProbe("reuses the slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Hear(), std::logic_error);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddProbe("a").whenUpdating = [] { throw std::runtime_error("boom"); };
    AddProbe("b");
    Step();
    EXPECT_EQ(journal.back(), "b update");
    EXPECT_THAT(log.Report(), HasSubstr("  at "));
    EXPECT_EQ(log.Take("boom"), 1);
}

TEST_F(SceneTest, APrototypeNeverWakesAndACopyWakesWholeAndInPlace) {
    Vector3 wokeAt;
    const Prefab<Probe> prefab("thing", [&](SceneObject& thing) -> Probe& {
        auto& probe = thing.Add<Probe>(journal, "copy");
        probe.whenWaking = [&] { wokeAt = probe.Object().Position(); };
        return probe;
    });
    Wake();

    EXPECT_EQ(prefab->Object().Name(), "thing");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(Prefab<Component>(prefab).As<Probe>());

    // The parent stands at x = 5, yet the copy wakes at (1, 2, 3) and not at (6, 2, 3): the given
    // place is in world space and is set before waking.
    prefab.Instantiate(root.AddChild("parent", {5, 0, 0}), {{1, 2, 3}});
    EXPECT_THAT(journal, ElementsAre("copy wake", "copy enable"));
    EXPECT_EQ(wokeAt, Vector3(1, 2, 3));
}

TEST_F(SceneTest, EventsRaiseOnASnapshotAndSkipTheDead) {
    auto& removed = AddProbe("removed");
    auto& added = AddProbe("added");
    auto& dead = AddProbe("dead");
    Event<int> event;
    event.Add(root, [&](int) {
        event.Remove(removed, &Probe::Hear);
        event.Add(added, &Probe::Hear);
    });
    event.Add(removed, &Probe::Hear);
    event.Add(dead, &Probe::Hear);
    dead.Object().Destroy();
    Step();
    Take();

    // The first listener changes the list during the raise. This raise still reaches "removed" and
    // not "added"; the next one shows both changes.
    event.Raise(1);
    EXPECT_THAT(Take(), ElementsAre("removed heard"));
    event.Raise(2);
    EXPECT_THAT(Take(), ElementsAre("added heard"));
}

TEST_F(SceneTest, RoutinesWaitForFramesClocksAndEachOther) {
    auto& owner = root.AddChild("owner").Add<Component>();
    Wake();
    const auto routine = owner.StartRoutine(Outer(journal));
    EXPECT_THAT(Take(), ElementsAre("first"));

    Time::SetScale(0);
    // While scaled time stands still, the frame wait and the real-time wait finish, but the wait
    // on Seconds does not run down until the scale is 1 again.
    Wait(1);
    EXPECT_THAT(Take(), ElementsAre("second", "inner"));
    Time::SetScale(1);
    Step(5);
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_THAT(Take(), ElementsAre("last"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, RoutinesEndWithDeactivationOrAnException) {
    auto& owner = root.AddChild("owner").Add<Component>();
    Wake();
    owner.StartRoutine(DeactivateThenGoOn(owner.Object(), journal));
    Step();
    // The owner is inactive here, so not even "first" is written. Activating it afterwards revives
    // neither this routine nor the one before.
    owner.StartRoutine(Outer(journal));
    owner.Object().SetActive(true);
    owner.StartRoutine(AwaitFailure(journal));
    Step(3);
    EXPECT_THAT(journal, ElementsAre("same step"));
    EXPECT_EQ(log.Take("empty reference"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    auto& parent = root.AddChild("parent", {1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    // Scale 2 makes (0, 0, 1) into (0, 0, 2), the quarter turn about y makes that (2, 0, 0), and
    // the parent's position moves it to (3, 2, 3).
    auto& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_LT(glm::distance(child.Position(), Vector3(3, 2, 3)), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), engine::axis::Right), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    auto& panel = root.AddRect("panel", {}, {200, 100});
    auto& filling = panel.AddRect("filling").Stretch({10, 10});
    auto& corner = filling.AddRect("corner", {-5, -5}, {20, 20}).SetAnchor(engine::anchor::TopRight);

    // Stretching leaves 10 on each side: 400 - 20 = 380 and 300 - 20 = 280. The corner sits 5 in
    // from half of that: 190 - 5 = 185 and 140 - 5 = 135.
    panel.SetSize({400, 300});
    EXPECT_EQ(filling.Size(), Vector2(380, 280));
    EXPECT_EQ(corner.Position(), Vector3(185, 135, 0));

    corner.SetPosition({0, 0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-190, -140));
}
