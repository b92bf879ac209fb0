#include "support/Monkey.h"

#include "merge/MergeSystem.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/Item.h"
#include "platform/local/StandIns.h"
#include "support/BoardWatch.h"

void Monkey::Play(float minutes) {
    const BoardWatch watch(player);
    // Counts down game time. Each round takes off at least 0.01 s, even when the act ran no frame
    // or a restart set the clock back, so a minute ends after about 6000 rounds at most.
    for (double left = minutes * 60.0; left > 0;) {
        const double start = Time::UnscaledNow();
        Act();
        // A wait of 0 runs no frame, so about half of the acts are followed at once by the next,
        // while what they set off is still under way.
        player.Wait(random.Range(0.0f, 1.0f) < 0.5f ? 0 : random.Range(0.0f, 0.8f));
        // A restart begins the engine's clock anew.
        left -= std::max(Time::UnscaledNow() - start, 0.01);
        CheckLog();
        // The store's update, for one, closes the game; a player opens it again.
        if (player.Game().HasQuit()) player.Restart(random.Range(0.0f, 600.0f));
    }
    // Services that failed to start stay failed, and log so, until the game starts again.
    if (!player.options.configOverrides.empty()) {
        // The overrides are read only as a game starts, so clearing them takes a restart to have
        // an effect.
        player.options.configOverrides.clear();
        player.Restart();
    }
    MendServices();
}

void Monkey::Act() {
    // The bounds below add up, out of 1000: rolls from 450 to 729 drag an item (28 %), 970 to 974
    // move the clock (0.5 %), and the 15 rolls from 985 up mend the services. A new act needs room
    // taken from its neighbours.
    const int roll = random.Range(0, 1000);
    if (roll < 450) return TapAButton();
    if (roll < 730) return DragAnItem();
    if (roll < 850) return player.TapAt(AnyPixel());
    if (roll < 900) return player.Drag(AnyPixel(), AnyPixel(), random.Range(0.0f, 0.3f));
    if (roll < 920) return TouchWithFingers();
    if (roll < 935) return HoldKeys();
    if (roll < 950) return LoseFocus();
    if (roll < 970) return Hitch();
    if (roll < 975) return JumpClock();
    if (roll < 978) return Restart();
    if (roll < 985) return UpsetServices();
    MendServices();
}

void Monkey::TapAButton() {
    const auto buttons = player.Buttons();
    if (buttons.empty()) return player.Wait(0.2f);

    const Vector2 pixel = buttons[random.Range(0, static_cast<int>(buttons.size()))].pixel;
    player.TapAt(pixel);
    // Uses the same pixel without looking again, so the second tap meets whatever the first has
    // brought there.
    if (random.Value() < 0.25f) player.TapAt(pixel);
}

void Monkey::DragAnItem() {
    const auto& board = player.Get<MergeSystem>();
    // An empty list has no index to draw, so this must come before `anyOf`.
    if (board.Items().empty()) return;
    const auto anyOf = [&](const auto& things) {
        return player.PixelOf(things[random.Range(0, static_cast<int>(things.size()))]->Object().Position());
    };

    const Vector2 from = anyOf(board.Items());
    const float roll = random.Value();
    // 60 % of the drags end on an item, which may be the lifted one itself, 30 % on a cell and 10
    // % anywhere. A roll of 0.7 picks a cell.
    const Vector2 to = roll < 0.6f ? anyOf(board.Items()) : roll < 0.9f ? anyOf(board.GetGrid().Cells()) : AnyPixel();
    player.Press(from);
    player.MoveTo(to, random.Range(0.0f, 0.2f));
    player.Release();
}

/// One to three fingers that land, wander and lift, or are taken away by the system.
void Monkey::TouchWithFingers() {
    using enum engine::Touch::Phase;
    std::vector<engine::Touch> touches(random.Range(1, 4));
    for (int id = 0; auto& touch : touches) touch = {.id = id++, .phase = Began, .position = AnyPixel()};
    // Often on a drink, which the first finger then lifts.
    const auto& items = player.Get<MergeSystem>().Items();
    if (!items.empty() && random.Value() < 0.5f) {
        const auto& item = items[random.Range(0, static_cast<int>(items.size()))];
        touches.front().position = player.PixelOf(item->Object().Position());
    }

    const engine::Touch::Phase last = random.Value() < 0.8f ? Ended : Canceled;
    for (int frame = 0, frames = random.Range(2, 30); frame < frames; ++frame) {
        player.input.touches = touches;
        player.Step();
        for (auto& touch : touches) {
            touch.delta = Vector2(random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f));
            touch.position += touch.delta;
            // Sets what the next Step will see. With 5 frames, the touches begin in frame 0 and
            // move in frames 1 to 3; frame 3 then sets `last` for frame 4. With 2 frames, they
            // land and lift without a Moved between.
            touch.phase = frame + 2 == frames ? last : Moved;
        }
    }
    player.input.touches.clear();
    // One frame without touches, so that the game sees them gone before the next act.
    player.Step();
}

void Monkey::HoldKeys() {
    for (const auto key :
         {engine::Key::Back, engine::Key::Enter, engine::Key{'q'}, engine::Key{'f'}, engine::Key{'j'}}) {
        // Each key is drawn on its own, so several may be held together, and about 8 % of the
        // calls (0.6 to the fifth power) hold none.
        if (random.Value() < 0.4f) player.input.heldKeys.insert(key);
    }
    player.Step(random.Range(1, 10));
    player.input.heldKeys.clear();
}

void Monkey::LoseFocus() {
    player.Game().SetFocused(false);
    player.Game().SetPaused(random.Value() < 0.5f);
    // With 0 frames, focus is lost and regained without a frame between.
    player.Step(random.Range(0, 30));
    player.Game().SetPaused(false);
    player.Game().SetFocused(true);
}

void Monkey::Hitch() {
    // The usual frame time has to come back, because Player::Wait and MoveTo divide by it to count
    // their frames.
    const float usual = std::exchange(player.input.seconds, random.Range(0.05f, 1.5f));
    player.Step(random.Range(1, 4));
    player.input.seconds = usual;
}

void Monkey::JumpClock() {
    // From 50 hours back to 100 hours ahead, in whole minutes, without running the frames between.
    player.Game().Clock().Advance(std::chrono::minutes(random.Range(-3000, 6000)));
}

/// Half of the time without a quit, as when the system kills the game. Half of the starts meet failing services.
void Monkey::Restart() {
    // Otherwise the failures of an earlier start would carry over into this one.
    player.options.configOverrides.clear();
    if (random.Value() < 0.5f) player.options.configOverrides["LocalServices"] = FailingStart();
    if (random.Value() < 0.5f) {
        player.Restart(random.Range(0.0f, 100000.0f));
    } else {
        // Start drops the old game without calling Quit, and leaves `options.startTime` as it was.
        player.Start();
    }
}

/// Each of the services' troubles that shows as the game starts, some of them.
std::string Monkey::FailingStart() {
    std::array<bool, 12> fails{};
    for (auto& fail : fails) fail = random.Value() < 0.3f;
    // These go into the JSON as they are, so the strings bring their own quotes and null has none.
    const char* permissions[] = {"null", R"("Granted")", R"("Denied")"};
    return fmt::format(R"({{"ads": {{"startFails": {}, "startHangs": {}}},
                            "analytics": {{"startHangs": {}}},
                            "sharing": {{"feedStartFails": {}, "feedShareFails": {}, "isSheetResultUnknown": {}}},
                            "notifications": {{"permission": {}}},
                            "appStore": {{"reviewRequestFails": {}, "reviewLaunchFails": {}, "updateCheckFails": {},
                                         "isUpdateAvailable": {}, "downloadFails": {}, "installFails": {}}}}})",
                       fails[0], fails[1], fails[2], fails[3], fails[4], fails[5], permissions[random.Range(0, 3)],
                       fails[6], fails[7], fails[8], fails[9], fails[10], fails[11]);
}

void Monkey::UpsetServices() {
    // Each setting is drawn afresh, whatever it was, so about 13 % of the calls (0.6 to the fourth
    // power) leave all four in order.
    auto& settings = player.Game().GetStandIns().settings;
    settings.device.isNetworkReachable = random.Value() < 0.6f;
    settings.ads.hasFill = random.Value() < 0.6f;
    settings.ads.displayFails = random.Value() < 0.4f;
    settings.ads.closesBeforeReward = random.Value() < 0.4f;
}

void Monkey::MendServices() {
    auto& settings = player.Game().GetStandIns().settings;
    settings.device.isNetworkReachable = true;
    settings.ads = {};
}

/// Failing services are logged as errors, and rightly so; an exception never is right.
void Monkey::CheckLog() {
    player.log.ForgiveErrors();
    if (!player.log.IsClean()) throw std::runtime_error(player.log.Report());
}

Vector2 Monkey::AnyPixel() {
    // Drawn in a statement of its own, because C++ leaves open which argument of a call is
    // evaluated first, and the same seed could then swap x and y.
    const float x = random.Value();
    return Vector2(x, random.Value()) * Vector2(player.input.screenSize);
}
