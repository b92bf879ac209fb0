#include "level/VibrationController.h"
#include "platform/local/StandIns.h"
#include "support/GameTest.h"

namespace {

using enum platform::HapticPreset;

class VibrationTest : public GameTest {
protected:
    static VibrationController& Vibration() { return *VibrationController::Instance; }
    auto& Played() { return Game().GetStandIns().haptics.played; }
};

TEST_F(VibrationTest, RequestsAreDroppedUntilTheCooldownHasRunOnGameTime) {
    Start();
    Vibration().TriggerLightImpact();
    Wait(0.03f);
    Vibration().TriggerHeavyImpact();
    // With time stopped, a whole second of waiting adds nothing to the cooldown, so the failure is
    // dropped. Game time reaches 0.03 + 0.05 = 0.08 s before the success, which is enough.
    Time::SetScale(0);
    Wait(1);
    Vibration().TriggerFailure();
    Time::SetScale(1);
    Wait(0.05f);
    Vibration().TriggerSuccess();
    EXPECT_THAT(Played(), testing::ElementsAre(LightImpact, Success));
}

TEST_F(VibrationTest, TheSwitchSurvivesARestart) {
    Start();
    Vibration().ToggleVibro();
    Restart();
    Vibration().TriggerLightImpact();
    // Switches vibration back on. The light impact before it was requested while off and is not
    // played later.
    Vibration().ToggleVibro();
    Vibration().TriggerMediumImpact();
    EXPECT_THAT(Played(), testing::ElementsAre(MediumImpact));
}

}  // namespace
