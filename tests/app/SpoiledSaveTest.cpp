#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "level/LevelController.h"
#include "platform/desktop/SqliteStore.h"
#include "support/Bot.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

/// Both stores of the game, by file and key.
using Entries = std::map<std::pair<std::string, std::string>, std::string>;

constexpr std::array StoreFiles{"save.db", "preferences.db"};

/// What the store files hold once the game has gone.
Entries ReadSaves(const fs::path& folder) {
    Entries entries;
    for (const std::string name : StoreFiles) {
        const auto file = (folder / name).string();
        if (!fs::exists(file)) continue;
        sqlite3* database = nullptr;
        std::vector<std::pair<std::string, std::string>> rows;
        const auto collect = [](void* into, int, char** values, char**) {
            static_cast<decltype(rows)*>(into)->emplace_back(values[0], values[1] ? values[1] : "null");
            return 0;
        };
        const int code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
                             ? sqlite3_exec(database, "SELECT key, value FROM entries", collect, &rows, nullptr)
                             : SQLITE_CANTOPEN;
        sqlite3_close(database);
        if (code != SQLITE_OK) throw std::runtime_error("Cannot read " + file);
        for (auto& [key, json] : rows) entries[{name, key}] = std::move(json);
    }
    return entries;
}

/// The keys whose values differ, or that only one of them holds, with both values.
std::vector<std::string> Differences(const Entries& actual, const Entries& expected) {
    std::vector<std::string> differences;
    const auto valueIn = [](const Entries& entries, const auto& key) {
        const auto found = entries.find(key);
        return found == entries.end() ? std::string("(none)") : found->second;
    };
    std::set<Entries::key_type> keys;
    for (const auto* entries : {&actual, &expected}) {
        for (const auto& [key, json] : *entries) keys.insert(key);
    }
    for (const auto& key : keys) {
        if (const auto a = valueIn(actual, key), e = valueIn(expected, key); a != e)
            differences.push_back(fmt::format("{}: {} instead of {}", key.second, a, e));
    }
    return differences;
}

using Json = nlohmann::json;

void ReplaceNumbers(Json& value, std::int64_t number, bool& isReplaced) {
    if (value.is_number()) {
        value = number;
        isReplaced = true;
    } else if (value.is_structured()) {
        for (auto& element : value) ReplaceNumbers(element, number, isReplaced);
    }
}

struct Spoiling {
    const char* name;
    std::function<std::string(const std::string& json)> spoil;
};

/// Every number in the value replaced; a value without numbers becomes the number.
std::string WithNumbers(const std::string& json, std::int64_t number) {
    auto value = Json::parse(json);
    bool isReplaced = false;
    ReplaceNumbers(value, number, isReplaced);
    return isReplaced ? value.dump() : std::to_string(number);
}

/// Each list that no list holds made longer than the game can hold, with copies of its first entry. False when the
/// value holds no list with an entry.
bool Lengthen(Json& value) {
    if (value.is_array() && !value.empty()) {
        const auto first = value.front();
        for (int i = 0; i < 10'000; ++i) value.push_back(first);
        return true;
    }
    bool isLengthened = false;
    if (value.is_object()) {
        for (auto& member : value) isLengthened = Lengthen(member) || isLengthened;
    }
    return isLengthened;
}

const Spoiling Spoilings[] = {
    {"WrongType",
     [](const std::string& json) { return Json::parse(json).is_object() ? R"([true, "two"])" : R"({"one": [true]})"; }},
    {"HugeNumbers", [](const std::string& json) { return WithNumbers(json, INT32_MAX); }},
    {"NegativeNumbers", [](const std::string& json) { return WithNumbers(json, INT32_MIN); }},
    {"Garbage", [](const std::string&) { return "{\"torn\": [1, \x01\xff garbage"; }},
};

/// To its end, or for a few rounds where the level's rows are too long for the board: a saved level of two billion
/// starts at the highest, whose rows hold thousands of objects.
void PlayALevel(Player& player) {
    constexpr int MostRounds = 8;
    const int level = LevelController::Instance->CurrentLevel();
    Bot bot(player, {});
    for (int round = 0; round < MostRounds && LevelController::Instance->CurrentLevel() == level; ++round) {
        bot.PlayRound();
    }
}

/// Each key that a played game saves, spoiled alone: the game starts, can be played, and keeps the other keys.
class SpoiledSaveTest : public testing::TestWithParam<Spoiling> {
protected:
    /// A curious player on both modes, so that most parts of the game have saved something.
    static void SetUpTestSuite() {
        Player player;
        player.Start();
        Bot bot(player, {.prefersStairs = true, .isCurious = true});
        for (int level = 0; level < PlayedLevels; ++level) bot.PlayLevel();
        player.Quit();
        played = new Entries(ReadSaves(player.options.dataFolder));
        afterRestart = new Entries(Restarted(*played, {}));
    }

    static void TearDownTestSuite() {
        delete std::exchange(played, nullptr);
        delete std::exchange(afterRestart, nullptr);
    }

    static void Write(const Entries& entries, const fs::path& folder) {
        fs::create_directories(folder);
        for (const std::string name : StoreFiles) {
            platform::SqliteStore store(folder / name, platform::SqliteStore::Durability::Crash);
            for (const auto& [key, json] : entries) {
                if (key.first == name) store.SetJson(key.second, json);
            }
            store.CommitNow();
        }
    }

    /// The saves after the game has started on `entries`, done `play` and quit.
    static Entries Restarted(const Entries& entries, const std::function<void(Player&)>& play) {
        Player player;
        Write(entries, player.options.dataFolder);
        player.Start();
        if (play) play(player);
        player.Quit();
        EXPECT_TRUE(player.log.IsClean()) << player.log.Report();
        return ReadSaves(player.options.dataFolder);
    }

    /// Ten levels open the stairs.
    static constexpr int PlayedLevels = 11;
    static inline Entries* played = nullptr;
    static inline Entries* afterRestart = nullptr;
};

TEST_P(SpoiledSaveTest, EachKeyAloneSparesTheGameAndTheOtherKeys) {
    ASSERT_GT(played->size(), 20u);
    for (const auto& [key, json] : *played) {
        SCOPED_TRACE(key.second);
        auto spoiled = *played;
        spoiled[key] = GetParam().spoil(json);

        auto after = Restarted(spoiled, {});
        auto expected = *afterRestart;
        after.erase(key);
        expected.erase(key);
        EXPECT_THAT(Differences(after, expected), testing::IsEmpty());

        Restarted(spoiled, [](Player& player) { EXPECT_NO_THROW(PlayALevel(player)); });
    }
}

// A pocket record of 26 million entries was read whole, and every other saved list could have been.
TEST_F(SpoiledSaveTest, EachSavedListIsReadOnlyUpToWhatTheGameCanHold) {
    for (const auto& [key, json] : *played) {
        auto value = Json::parse(json);
        if (!Lengthen(value)) continue;
        SCOPED_TRACE(key.second);
        auto spoiled = *played;
        spoiled[key] = value.dump();
        Restarted(spoiled, [&](const Player& player) {
            EXPECT_TRUE(
                player.log.WasLogged(fmt::format("saved value \"{}\" holds more entries than the", key.second)));
        });
    }
}

void PrintTo(const Spoiling& spoiling, std::ostream* stream) {
    *stream << spoiling.name;
}

INSTANTIATE_TEST_SUITE_P(Spoilings, SpoiledSaveTest, testing::ValuesIn(Spoilings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
