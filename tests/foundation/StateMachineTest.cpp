/*
 * Runs a timed action in a small machine that executes its current action on each update, and
 * writes stops, completions and events to a diary whose text gives their order.
 */
#include "foundation/StateMachine.h"
#include "support/EngineTest.h"

namespace {

struct Machine : StateMachine {
    struct Timed : TemporaryAction {
        explicit Timed(std::string& diary) : diary(diary) {}

        void Stop() override { diary += "stop "; }
        void OnComplete() override { diary += "complete "; }

        std::string& diary;
    };

    void OnUpdate() override { CurrentAction()->Execute(); }

    std::string diary;
    Timed action{diary};
};

using StateMachineTest = EngineTest;

TEST_F(StateMachineTest, ATimedActionCompletesOnEveryFrameAfterItsTimeUntilItIsStartedAgain) {
    // A sixteenth has an exact binary form, so the third frame lands exactly on the duration,
    // which does not yet complete the action.
    input.seconds = 0.0625f;
    auto& machine = root.AddChild("Machine").Add<Machine>();
    machine.action.duration = 3 * input.seconds;
    machine.action.OnCompleted.Add(machine, [&] { machine.diary += "event "; });
    machine.StartAction(machine.action);
    Step(3);
    EXPECT_EQ(machine.diary, "");
    Step(2);
    EXPECT_EQ(machine.diary, "complete event complete event ");

    machine.diary.clear();
    machine.StartAction(machine.action);
    Step(3);
    EXPECT_EQ(machine.diary, "stop ");

    // Started directly and not through the machine, so the diary gets no second "stop".
    machine.action.Start(0);
    Step();
    EXPECT_EQ(machine.diary, "stop complete event ");
}

}  // namespace
