/*
 * Makes a single delayed search up the parents. A button with no scroll view above it is left as
 * it is, and one moved later is not searched for again.
 */
#include "ui/buttons/HyperCasualButtonScrollRectDetector.h"

#include "engine/canvas/ScrollView.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float DetectionDelay = 0.1f;

}  // namespace

void HyperCasualButtonScrollRectDetector::OnStart() {
    // Unscaled, so the search also happens while game time stands still.
    tween::Delay(*this, DetectionDelay, [this] { Detect(); }).SetId(InstanceId()).Unscaled();
}

void HyperCasualButtonScrollRectDetector::Detect() const {
    if (auto* scrollView = Object().FindInParents<engine::ScrollView>()) {
        Object().Get<HyperCasualButton>().SetScrollRect(scrollView);
    }
}
