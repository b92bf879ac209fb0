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
