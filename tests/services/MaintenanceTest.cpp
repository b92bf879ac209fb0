/*
 * Drives the game frame by frame with simulated keys, touches and typed text to check the debug
 * menu, the errors it copies, the debug lines and the in-app update. Keys or touches open the
 * menu, and a code typed into its field unlocks its actions. Config overrides and preset levels
 * are set before Start().
 */
#include "engine/canvas/TextField.h"
#include "engine/render/DebugLines.h"
#include "level/CurrencyController.h"
#include "platform/local/StandIns.h"
#include "services/debug/DebugMenu.h"
#include "services/debug/DebugMenuLogsHandler.h"
#include "services/debug/DebugX.h"
#include "services/updates/InAppUpdatesService.h"
#include "support/GameTest.h"

namespace {

class MaintenanceTest : public GameTest {
protected:
    // The keys are down together for a single frame, so "qfj" is a chord and not a sequence. The
    // two further steps run with them released.
    void Hold(std::string_view keys) {
        for (const char key : keys) input.heldKeys.insert(engine::Key{key});
        Step();
        input.heldKeys.clear();
        Step(2);
    }

    // The tap comes first to give the field focus. The text is cleared after one frame so that it
    // isn't typed again, and the field keeps it between calls: "31864" and then "2" make 318642.
    void TypeCode(const std::string& code) {
        TapAt(PixelOf(Get<engine::TextField>().Object().Position()));
        input.typedText = code;
        Step();
        input.typedText.clear();
        Step(2);
    }
};

}  // namespace

TEST_F(MaintenanceTest, TheDebugMenuOpensOnlyForTheWholeGesture) {
    Start();
    const auto touch = [&](const std::vector<Vector2>& places) {
        for (const auto& place : places)
            input.touches.push_back({.phase = engine::Touch::Phase::Stationary, .position = place});
        Step();
        input.touches.clear();
        return Get<DebugMenu>().IsOpen();
    };
    // Two of the three keys must not open the menu either, which the first check below covers as
    // well.
    Hold("qf");
    EXPECT_FALSE(touch({{5, 950}, {10, 950}, {15, 950}}));
    EXPECT_FALSE(touch({{5, 950}, {530, 950}, {5, 5}, {200, 200}}));
    EXPECT_TRUE(touch({{5, 950}, {530, 950}, {5, 5}}));
}

TEST_F(MaintenanceTest, TheAccessCodeUnlocksTheActionsAndClearedSavesStayCleared) {
    PresetLevel(2);
    Start();
    Hold("qfj");
    TypeCode("31864");
    EXPECT_FALSE(CanPress("Add money"));
    TypeCode("2");
    Tap("Add money");
    EXPECT_EQ(CurrencyController::Instance->Gold().Amount(), 10050u);
    EXPECT_FALSE(log.WasLogged("318642"));

    Tap("Clear saves");
    EXPECT_TRUE(Game().HasQuit());
    EXPECT_EQ(log.Take("Saves are deleted!"), 1);
    // If quitting saved the running state, 10050 gold would come back here in place of 50.
    Restart();
    EXPECT_EQ(CurrencyController::Instance->Gold().Amount(), 50u);
    EXPECT_TRUE(Sees("LEVEL 1"));
}

TEST_F(MaintenanceTest, TheLogKeepsTheLatestErrorsFromBeforeTheMenuWasOpened) {
    Start();
    // Errors 0 to 1029 are logged and the copy begins at 5, so the oldest five are gone. The
    // semicolon keeps "fault 5;" from matching 50 or 500.
    for (int i = 0; i < 1030; ++i) engine::Log::Error("fault {};", i);
    engine::Log::Warning("only a warning");
    log.Take("fault");

    Hold("qfj");
    Get<DebugMenu>().Object().GetInChildren<DebugMenuLogsHandler>().OnCopyLogsClick();
    const auto copied = Game().GetStandIns().clipboard.Text();
    EXPECT_THAT(copied, testing::StartsWith("<color=red>Error:</color> fault 5;"));
    EXPECT_EQ(copied.find("only a warning"), std::string::npos);
}

TEST_F(MaintenanceTest, DebugLinesShowOnlyWhileTheDeveloperMenuIsOpen) {
    options.configOverrides["DebugMenu"] = R"({"showsDeveloperMenu": true})";
    Start();
    DebugX::DrawCube({}, {}, Vector3(1));
    // One line for each of the cube's 12 edges, recorded although the menu is still closed.
    EXPECT_EQ(engine::DebugLines::Lines().size(), 12u);
    for (const bool isShown : {true, false}) {
        TapAt({490, 885});
        EXPECT_EQ(engine::DebugLines::Current().isVisible, isShown);
    }
}

TEST_F(MaintenanceTest, AnUpdateIsInstalledAfterEverythingIsSaved) {
    options.configOverrides["LocalServices"] = R"({"appStore": {"isUpdateAvailable": true}})";
    PresetLevel(2);
    Start();
    CurrencyController::Instance->Gold().Add(700);
    ASSERT_TRUE(WaitUntil([&] { return InAppUpdatesService::Instance->IsUpdateReady(); }));

    // Without a quit, as when the store kills the process.
    Start();
    EXPECT_EQ(CurrencyController::Instance->Gold().Amount(), 750u);
}

TEST_F(MaintenanceTest, AFailedDownloadIsLoggedAndInstallsNothing) {
    options.configOverrides["LocalServices"] = R"({"appStore": {"isUpdateAvailable": true, "downloadFails": true}})";
    Start();
    Wait(10);
    EXPECT_EQ(log.Take("InAppUpdates Error"), 1);
    EXPECT_FALSE(InAppUpdatesService::Instance->IsUpdateReady());
    EXPECT_FALSE(Game().HasQuit());
}
