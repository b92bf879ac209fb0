/*
 * Changes the state, the interactivity and the three icons together in SetState, while OnUpdate
 * turns the loader.
 */
#include "ui/buttons/HyperCasualButtonVideo.h"

#include "engine/canvas/Image.h"

void HyperCasualButtonVideo::OnWake() {
    HyperCasualButton::OnWake();
    if (!IsWatched()) SetLoading();
    SetActive();
}

void HyperCasualButtonVideo::OnUpdate() {
    HyperCasualButton::OnUpdate();
    RotateLoader();
}

void HyperCasualButtonVideo::SetState(State state) {
    // Stored before the virtual Activate and Deactivate run, so that an override already sees the
    // new state.
    currentState = state;
    state == State::Active ? Activate() : Deactivate();
    videoIcon->Object().SetActive(state == State::Active);
    loader->Object().SetActive(state == State::Loading);
    arrowIcon->Object().SetActive(state == State::Watched);
}

void HyperCasualButtonVideo::HideRvIcons() {
    // The icons' parent is switched, not the icons, so state changes made while hidden show
    // correctly afterwards.
    videoIcon->Object().Parent()->SetActive(false);
}

void HyperCasualButtonVideo::ShowRvIcons() {
    videoIcon->Object().Parent()->SetActive(true);
}

void HyperCasualButtonVideo::RotateLoader() {
    auto& spinner = loader->Object();
    // At -300 degrees per second, a frame of 0.02 s turns the loader by -6 degrees.
    if (spinner.IsActive())
        spinner.SetLocalEuler(spinner.LocalEuler() + Vector3(0, 0, loaderSpinSpeed * Time::Delta()));
}
