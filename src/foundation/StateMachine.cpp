/*
 * Switches between actions, stopping the old one before the new one starts, and runs the countdown
 * of timed actions.
 */
#include "foundation/StateMachine.h"

void StateMachine::TemporaryAction::Start(float seconds) {
    Start();
    // Must follow Start(), which sets the time to `duration`.
    currentTime = seconds;
}

void StateMachine::TemporaryAction::Execute() {
    // The Execute that uses up the time still returns here; completion waits for the next one.
    if (currentTime > 0) {
        currentTime -= Time::Delta();
        return;
    }
    OnComplete();
    OnCompleted.Raise();
}

void StateMachine::StartAction(Action& action) {
    if (currentAction) currentAction->Stop();
    currentAction = &action;
    action.Start();
}
