#include <chrono>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/Fields.h"

namespace {

enum class Mode { Holes, Stairs };

engine::EnumNames<Mode> NamesOf(Mode) {
    return {{Mode::Holes, "Holes"}, {Mode::Stairs, "Stairs"}};
}

struct Rule {
    int count = 1;

    void Describe(engine::Fields& fields) {
        fields("count", count);
        fields.Require(count > 0, "count", "must be positive");
    }
};

struct Settings {
    std::uint64_t gold = 50;
    Mode mode = Mode::Holes;
    engine::Color color;
    engine::Vector2 range;
    std::vector<Rule> rules;
    std::map<int, bool> flags;

    void Describe(engine::Fields& fields) {
        fields("gold", gold);
        fields("mode", mode);
        fields("color", color);
        fields("range", range);
        fields("rules", rules);
        fields("flags", flags);
    }
};

Settings Read(const std::string& json) {
    Settings settings;
    engine::Decode(engine::Value::Parse(json), settings, engine::UnknownKeys::Refuse);
    return settings;
}

}  // namespace

TEST(Data, ARecordComesBackExactlyAndAbsentKeysKeepTheirDefaults) {
    const std::string json = R"({"gold":18446744073709551615,"mode":"Stairs","color":"#FF9F1C80","range":[0.5,-2.0],)"
                             R"("rules":[{"count":3}],"flags":{"-4":true}})";
    EXPECT_EQ(engine::Encode(Read(json)).ToJson(), json);
    EXPECT_EQ(Read("{}").gold, 50u);
}

TEST(Data, ErrorsNameTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"gold": -1})", "\"gold\" must be a whole number"},
        {R"({"gold": 1.5})", "\"gold\" must be a whole number"},
        {R"({"mode": "Lift"})", "\"mode\" must be one of Holes, Stairs"},
        {R"({"color": "#12345G"})", "\"color\" must be a colour"},
        {R"({"range": [1, 1e99]})", "\"range[1]\" is too large"},
        {R"({"rules": [{}, {"count": 3000000000}]})", "\"rules[1].count\" must be from"},
        {R"({"rules": [{"count": 0}]})", "\"rules[0].count\" must be positive"},
        {R"({"rules": [{"cuont": 1}]})", "\"rules[0].cuont\" is not a known key"},
        {"[]", "must be an object"},
        {"{", "not valid JSON"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&json = json] { Read(json); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(message)));
    }
}

TEST(Data, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    std::string many = R"({"z":0)";
    for (int i = 0; i < 40; ++i) many += fmt::format(R"(,"k{}":{})", i % 20, i);
    many += R"(,"z":9})";
    std::string expected = R"({"z":9)";
    for (int i = 0; i < 20; ++i) expected += fmt::format(R"(,"k{}":{})", i, i + 20);
    expected += "}";

    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"a":1,"a":[1,{"b":1,"b":2}]},"a":4})", R"({"a":4})"},
        {R"([{"a":1,"a":2},{"a":3}])", R"([{"a":2},{"a":3}])"},
        {many, expected},
    };
    for (const auto& [json, written] : cases) EXPECT_EQ(engine::Value::Parse(json).ToJson(), written) << json;
}

// Comparing each new key with all those before it took half a minute for a megabyte of keys.
TEST(Data, ReadingAndWritingTakeTimeInProportionToTheText) {
    constexpr int Count = 200'000;
    std::string keys = "{", records = R"({"rules":[)";
    std::map<std::string, bool> flags;
    for (int i = 0; i < Count; ++i) {
        keys += fmt::format(R"({}"key{}":{})", i ? "," : "", i, i);
        records += fmt::format(R"({}{{"count":{}}})", i ? "," : "", i + 1);
        flags.emplace(fmt::format("flag{}", i), i % 2 == 0);
    }
    keys += "}";
    records += "]}";

    const auto seconds = [](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an object of many keys", [&] { EXPECT_EQ(engine::Value::Parse(keys).ToJson(), keys); }},
        {"a list of many records", [&] { EXPECT_EQ(Read(records).rules.size(), std::size_t{Count}); }},
        {"a record with many unknown keys",
         [&] {
             EXPECT_THROW(Read(R"({"gold":1,)" + keys.substr(1)), engine::DataError);
             Settings settings;
             engine::Decode(engine::Value::Parse(R"({"gold":1,)" + keys.substr(1)), settings);
             EXPECT_EQ(settings.gold, 1u);
         }},
        {"a large map",
         [&] {
             std::map<std::string, bool> read;
             engine::Decode(engine::Value::Parse(engine::Encode(flags).ToJson()), read);
             EXPECT_EQ(read, flags);
         }},
    };
    // The old way took minutes for each.
    for (const auto& [name, work] : cases) EXPECT_LT(seconds(work), 10) << name;
}
