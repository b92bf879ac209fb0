// Base of components that are driven by one action at a time. The owner executes the current action once per frame.
#pragma once

#include "foundation/Vocabulary.h"

class StateMachine : public Component {
public:
    /// The owner keeps its actions for its whole life.
    class Action {
    public:
        virtual ~Action() = default;

        virtual void Start() = 0;
        virtual void Execute() = 0;
        virtual void Stop() = 0;
    };

    /// Counts game time down, and then completes on every Execute until the owner starts another action.
    class TemporaryAction : public Action {
    public:
        float duration = 0.3f;
        Event<> OnCompleted;

        void Start() override { currentTime = duration; }
        /// Counts this one run down from `seconds`.
        void Start(float seconds);
        void Execute() override;

    protected:
        virtual void OnComplete() {}

        /// Seconds left.
        float currentTime = 0;
    };

    /// Null before the first StartAction.
    Action* CurrentAction() const { return currentAction; }
    /// Neither stops nor starts anything.
    void SetCurrentAction(Action* action) { currentAction = action; }
    /// Stops the current action first, also when it is the same one.
    void StartAction(Action& action);

private:
    Action* currentAction = nullptr;
};
