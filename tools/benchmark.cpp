// Measures the real scene at 540 by 960 and prints `name value` lines.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include <unistd.h>

#include "engine/render/Renderer.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/destroyables/Destroyable.h"
#include "level/foam/Foam.h"
#include "level/foam/Hole.h"
#include "level/layouts/LevelsGenerator.h"
#include "platform/local/StandIns.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "support/Player.h"
#include "support/Usage.h"

namespace {

using Samples = std::vector<double>;

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of all the process's threads, the rasteriser's too. Unlike the time on the clock, it hardly depends on the load.
double ProcessorMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) * 1e-6;
}

double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

void Print(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

/// Loading the libraries counts too, so this asks the system rather than a clock started in main.
double MillisecondsSinceProcessStart() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < StartTimeField; ++i) stat >> field;

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started) * 1000;
}

void DrawAndFinish(Player& player) {
    player.Draw();
    engine::Renderer::Current().Finish();
}

/// A regular level whatever its number, with a drink above each hole and nothing to interrupt.
void EnterLevel(Player& player, int level) {
    player.options.configOverrides["LevelController"] = R"({"enableBonusLevel": false, "enableBossLevel": false})";
    player.options.configOverrides["LocalServices"] = R"({"ads": {"hasFill": false}})";
    player.PresetLevel(level);
    player.Preset("MergeSystem.Items", R"([{"level": 28, "cellIndex": 0}, {"level": 27, "cellIndex": 1},
        {"level": 26, "cellIndex": 2}, {"level": 25, "cellIndex": 3}, {"level": 24, "cellIndex": 4}])");
    player.Start();
    player.Wait(3);
    if (player.CanPress("Close")) player.Tap("Close");
    player.Tap("Play");
    player.Wait(1);
}

Level& CurrentLevel() {
    return LevelsGenerator::Instance->CurrentLevel();
}

/// Columns that are rising and popping what they meet.
int BurstingFoams() {
    return static_cast<int>(std::ranges::count_if(CurrentLevel().holes, [](const Ref<Hole>& hole) {
        const auto& foam = *hole->foam;
        return foam.Object().IsActiveInScene() && foam.IsActivated() && !foam.IsFinished();
    }));
}

/// Calls `frame` for every frame from the burst to the fall of the last foam.
void PlayRound(Player& player, const Callback& frame) {
    player.Tap("Start");
    player.Wait(2.3f);
    while (CurrentLevel().CurrentState() == Level::State::Foam) frame();
}

std::vector<Ref<Destroyable>> Destroyables(Player& player) {
    std::vector<Ref<Destroyable>> found;
    for (auto* destroyable : player.Game().GetScene().Root().FindAllInChildren<Destroyable>())
        found.emplace_back(*destroyable);
    return found;
}

/// An 8 MiB promotion list of many small records, and an 8 MiB object of many different keys.
void MeasureReading() {
    constexpr std::size_t Size = 8 << 20;
    std::string records = R"({"crossAppConfigs":[)";
    for (int i = 0; records.size() < Size; ++i) {
        records += fmt::format(R"({}{{"packageName":"com.example.app{}","title":"App {}"}})", i ? "," : "", i, i);
    }
    records += "]}";
    std::string keys = "{";
    for (int i = 0; keys.size() < Size; ++i) keys += fmt::format(R"({}"key{}":{})", i ? "," : "", i, i);
    keys += "}";

    std::size_t apps = 0;
    Print("read_records_ms", Milliseconds([&] {
              CrossAppAdsManager::CrossAppAdsConfigDto list;
              engine::Decode(engine::Value::Parse(records), list);
              apps = list.crossAppConfigs.size();
          }));
    std::size_t members = 0;
    Print("read_keys_ms",
          Milliseconds([&] { members = std::get<engine::Value::Record>(engine::Value::Parse(keys).data).size(); }));
    if (apps < 100'000 || members < 400'000) {
        throw std::runtime_error(fmt::format("Only {} apps and {} keys were read", apps, members));
    }
}

void MeasureStart() {
    Player player;
    app::Game game(player.options);
    game.Step(player.input);
    DrawAndFinish(player);
    Print("start_ms", MillisecondsSinceProcessStart());
}

void MeasureUpdates() {
    Player player;
    EnterLevel(player, 100);

    Samples refills;
    for (int i = 0; i < 9; ++i) {
        const auto before = Destroyables(player);
        refills.push_back(Milliseconds([&] {
            LevelController::Instance->ResetStage();
            player.Step();
        }));
        const bool isReplaced = std::ranges::none_of(before, [](const auto& old) { return bool(old); });
        if (before.empty() || !isReplaced || Destroyables(player).size() != before.size())
            throw std::runtime_error(fmt::format("The refill did not replace the {} objects", before.size()));
        player.Wait(0.5f);
    }

    // The rounds' first and last frames, with the drinks pouring or the columns falling, are not what is measured.
    constexpr int AllHoles = 5;
    Samples frames;
    PlayRound(player, [&] {
        const double milliseconds = Milliseconds([&] { player.Step(); });
        if (BurstingFoams() == AllHoles) frames.push_back(milliseconds);
    });
    if (frames.empty()) throw std::runtime_error("No frame of the round had five foams popping");
    Print("update_median_ms", Percentile(frames, 0.5));
    Print("update_p99_ms", Percentile(frames, 0.99));
    Print("refill_ms", Percentile(refills, 0.5));
}

double IdleMilliseconds(int level) {
    Player player;
    EnterLevel(player, level);
    Samples frames(600);
    for (auto& frame : frames) frame = Milliseconds([&] { player.Step(); });
    return Percentile(frames, 0.5);
}

void MeasureDrawing() {
    Player player;
    EnterLevel(player, 100);
    DrawAndFinish(player);

    Samples frames, processorTimes;
    int drawCalls = 0;
    PlayRound(player, [&] {
        const double processorStart = ProcessorMilliseconds();
        frames.push_back(Milliseconds([&] {
            player.Step();
            DrawAndFinish(player);
        }));
        processorTimes.push_back(ProcessorMilliseconds() - processorStart);
        drawCalls = std::max(drawCalls, engine::Renderer::Current().DrawCalls());
    });
    Print("draw_calls", drawCalls);
    Print("frame_median_ms", Percentile(frames, 0.5));
    Print("frame_cpu_median_ms", Percentile(processorTimes, 0.5));
}

/// The stand-in's full-screen ad over the menu: the frame in which it comes up, and the slowest of the others.
void MeasureAdCard() {
    Player player;
    player.PresetNoPrompts();
    player.Start();
    DrawAndFinish(player);

    auto& ads = player.Game().GetStandIns().ads;
    const auto ad = ads.CreateRewarded("benchmark");
    ad->Load();
    if (!player.WaitUntil([&] { return ad->IsReady(); }, 5)) throw std::runtime_error("The ad did not load");
    player.Step();
    DrawAndFinish(player);

    ad->Show("benchmark");
    Samples frames;
    for (int frame = 0; frame < 60; ++frame) {
        frames.push_back(Milliseconds([&] {
            player.Step();
            DrawAndFinish(player);
        }));
    }
    if (!ads.Card()) throw std::runtime_error("The ad card did not come up");
    Print("ad_card_first_frame_ms", frames.front());
    Print("ad_card_frame_max_ms", *std::ranges::max_element(frames.begin() + 1, frames.end()));
}

}  // namespace

int main() {
    try {
        MeasureStart();
        MeasureAdCard();
        MeasureReading();
        MeasureUpdates();
        MeasureDrawing();
        Print("idle_ratio", IdleMilliseconds(1000) / IdleMilliseconds(10));
        // Of the whole run, so that level 1,000's objects count too.
        Print("peak_mib", usage::PeakMiB());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "benchmark failed: {}\n", error.what());
        return 1;
    }
}
