/*
 * Advances tweens by a tenth of a second per step and checks values, callbacks and lifetimes.
 * MoveTo is linear so that the value after some steps can be worked out by hand, and count adds up
 * the callbacks that ran.
 */
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    TweenTest() { input.seconds = 0.1f; }

    float X() const { return object.LocalPosition().x; }
    tween::Tween MoveTo(float x, float duration) {
        return tween::LocalMove(object, tween::X, x, duration).SetEase(Ease::Linear);
    }

    SceneObject& object = root.AddChild("object");
    int calls = 0;
    Callback count = [this] { ++calls; };
};

}  // namespace

TEST_F(TweenTest, EasesOutByDefaultAndRunsOnAnInactiveTarget) {
    object.SetActive(false);
    // At half time the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, so x is 3.
    tween::LocalMove(object, {4, 0, 0}, 1).OnComplete(count);
    Step(5);
    EXPECT_NEAR(X(), 3, 1e-4);
    Step(5);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AStepReadsItsStartValueWhenItsTurnComes) {
    tween::Sequence(object)
        .Append(MoveTo(10, 0.2f))
        .AppendCallback(count)
        .Append(MoveTo(0, 0.4f))
        .Join(tween::Scale(object, 3, 0.1f));
    // The second move is 0.1 of its 0.4 seconds in: 10 * 0.75 = 7.5. Had it read its start value
    // when it was built, it would run from 0 to 0.
    Step(3);
    EXPECT_NEAR(X(), 7.5f, 1e-4);
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillingMatchesTargetOrIdAndNeverCompletes) {
    MoveTo(1, 0.1f).OnComplete(count);
    const auto byText = tween::Delay(root, 0.1f, count).SetId("fight");
    // The id equals the object's number but the target is root, so killing by object must spare
    // this one. Its callback is the single call.
    const auto byNumber = tween::Delay(root, 0.1f, count).SetId(object.InstanceId());

    tween::Kill(object);
    tween::Kill("fight");
    EXPECT_FALSE(byText.IsPlaying());
    EXPECT_TRUE(byNumber.IsPlaying());
    Step(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetAndSurvivesMeddlingCallbacks) {
    MoveTo(1, 1).OnComplete(count).OnKill(count);
    tween::Sequence(root)
        .SetId("own")
        .AppendCallback([&] {
            tween::Kill("own");
            object.Destroy();
            // Starting many tweens from inside a callback makes whatever holds them grow while it
            // is being stepped.
            for (int i = 0; i < 50; ++i) tween::Sequence(root);
        })
        .AppendCallback(count)
        .OnComplete(count);
    Step(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnItsFirstStepAndOnlyRealTimeRunsWhilePaused) {
    Time::SetScale(0);
    tween::Sequence(root).OnComplete(count);
    MoveTo(1, 0.2f);
    tween::Scale(object, 2, 0.1f).Unscaled();
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, LoopsRestartOrPlayBack) {
    tween::Sequence(root).SetId("loop").AppendCallback(count).Append(MoveTo(4, 0.4f)).SetLoops(tween::Forever);
    Step(9);
    // Nine steps are two rounds of four and one step more: a quarter of the way to 4, with three
    // rounds begun.
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_EQ(calls, 3);

    tween::Kill("loop");
    object.SetLocalPosition({});
    tween::Sequence(root).Append(MoveTo(4, 0.2f)).Append(MoveTo(6, 0.2f)).SetLoops(tween::Forever, tween::Loop::Yoyo);
    for (const float expected : {2, 4, 5, 6, 5, 4, 2, 0, 2, 4, 5}) {
        Step();
        EXPECT_NEAR(X(), expected, 1e-3);
    }
}
