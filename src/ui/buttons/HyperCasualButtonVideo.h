// The three looks of a video button: a video can be shown, none is there yet, or it has been watched.
#pragma once

#include "ui/buttons/HyperCasualButton.h"

class HyperCasualButtonVideo : public HyperCasualButton {
public:
    enum class State { Active = 0, Loading = 1, Watched = 2 };

    /// One for each state, all three under one parent.
    Ref<engine::Image> videoIcon;
    Ref<engine::Image> loader;
    Ref<engine::Image> arrowIcon;
    /// Degrees per second of game time.
    float loaderSpinSpeed = -300;

    State CurrentState() const { return currentState; }

    void SetActive() { SetState(State::Active); }
    void SetLoading() { SetState(State::Loading); }
    void SetWatched() { SetState(State::Watched); }

    void HideRvIcons();
    void ShowRvIcons();

protected:
    void OnWake() override;
    void OnUpdate() override;

    bool IsWatched() const { return currentState == State::Watched; }

private:
    void SetState(State state);
    void RotateLoader();

    State currentState = State::Active;
};
