/*
 * Passes the engine's callbacks on as static events; losing focus and then quitting raises
 * OnAppFocusLost twice.
 */
#include "services/application/ApplicationEventsProvider.h"

void ApplicationEventsRelay::OnUpdate() {
    ApplicationEventsProvider::OnUpdate.Raise();
}

void ApplicationEventsRelay::OnFocusChanged(bool hasFocus) {
    (hasFocus ? ApplicationEventsProvider::OnAppFocusEnter : ApplicationEventsProvider::OnAppFocusLost).Raise();
}

void ApplicationEventsRelay::OnQuit() {
    ApplicationEventsProvider::OnAppFocusLost.Raise();
}
