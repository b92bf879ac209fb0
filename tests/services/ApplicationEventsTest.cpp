/*
 * Counts the events that the provider raises in a bare scene: three frames, one return of focus,
 * and two losses of focus, one from the focus change and one from quitting.
 */
#include "services/application/ApplicationEventsProvider.h"
#include "support/EngineTest.h"

namespace {

using ApplicationEventsTest = EngineTest;

TEST_F(ApplicationEventsTest, RelaysFramesAndFocusAndTakesQuittingAsALossOfFocus) {
    root.AddChild("Events").Add<ApplicationEventsProvider>();
    const engine::Heard frames(ApplicationEventsProvider::OnUpdate);
    const engine::Heard entered(ApplicationEventsProvider::OnAppFocusEnter);
    const engine::Heard lost(ApplicationEventsProvider::OnAppFocusLost);
    Step(3);
    run.GetScene().SendFocusChanged(false);
    run.GetScene().SendFocusChanged(true);
    run.GetScene().SendQuit();
    EXPECT_THAT((std::array{frames.Count(), entered.Count(), lost.Count()}), testing::ElementsAre(3, 1, 2));
}

}  // namespace
