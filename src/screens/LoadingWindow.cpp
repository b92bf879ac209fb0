/*
 * Spins the loader while the window is open and dims what lies behind it. Open and Close mirror
 * each other: the endless tween started in the one is killed in the other.
 */
#include "screens/LoadingWindow.h"

#include "engine/data/Fields.h"
#include "ui/windows/UI.h"

void LoadingWindow::Loader::Describe(engine::Fields& fields) {
    fields("cycleDuraration", cycleDuraration);
    fields.Require(cycleDuraration > 0, "cycleDuraration", "must be above 0");
}

void LoadingWindow::Loader::Play() const {
    // Without this, a second Play would put another spin on the same transform.
    Stop();
    rectTransform->SetLocalRotation(engine::NoRotation);
    tween::LocalSpin(*rectTransform, {0, 0, -360}, cycleDuraration).SetEase(Ease::Linear).SetLoops(tween::Forever);
}

void LoadingWindow::Loader::Stop() const {
    tween::Kill(*rectTransform);
}

void LoadingWindow::OnWake() {
    Instance = *this;
    UIWindow::OnWake();
}

void LoadingWindow::Open() {
    loader.Play();
    UI::Instance->ShowDimmer();
}

void LoadingWindow::Close() {
    loader.Stop();
    UI::Instance->HideDimmer();
}
