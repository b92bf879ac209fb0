/*
 * Turns JSON text into records and back, and checks values, order, speed and the wording of
 * errors. Text becomes an engine::Value first; decoding then hands a record's Describe a Fields
 * object that fills its members, and encoding goes through the same Describe. Read takes the
 * strict way, on which an unknown key is an error. Saves have a more lenient way, ParseSaved and
 * DecodeSaved, that lowers numbers which are too large, and ParseAtMost cuts long lists while it
 * parses. Most tests are tables of text and outcome with one loop over them.
 */
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/Fields.h"
#include "support/Usage.h"

namespace {

enum class Mode { Holes, Stairs };

// The unnamed parameter only picks the overload by its type. The names are the very text that JSON
// holds, and the error for an unknown mode is expected to list them in this order.
engine::EnumNames<Mode> NamesOf(Mode) {
    return {{Mode::Holes, "Holes"}, {Mode::Stairs, "Stairs"}};
}

struct Rule {
    int count = 1;

    void Describe(engine::Fields& fields) {
        fields("count", count);
        // Comes after the field is read, so it judges the new count: {"count": 0} fails with the
        // path of this very entry, while {} keeps the default of 1 and passes.
        fields.Require(count > 0, "count", "must be positive");
    }
};

struct Settings {
    std::uint64_t gold = 50;
    Mode mode = Mode::Holes;
    engine::Color color;
    engine::Vector2 range;
    std::vector<Rule> rules;
    // JSON keys are text, so the key -4 is written as "-4" and has to come back as a number.
    std::map<int, bool> flags;

    // Serves both reading and writing. The order of the calls is the order of the keys in the
    // written JSON, so moving a line here changes the text that the round trip compares.
    void Describe(engine::Fields& fields) {
        fields("gold", gold);
        fields("mode", mode);
        fields("color", color);
        fields("range", range);
        fields("rules", rules);
        fields("flags", flags);
    }
};

// Decoding writes only the keys that the text holds, so the rest keep the defaults of a fresh
// Settings. Throws engine::DataError on bad JSON, on a wrong value and on an unknown key.
Settings Read(const std::string& json) {
    Settings settings;
    engine::Decode(engine::Value::Parse(json), settings, engine::UnknownKeys::Refuse);
    return settings;
}

}  // namespace

TEST(Data, ARecordComesBackExactlyAndAbsentKeysKeepTheirDefaults) {
    // Values that a careless round trip would change: the largest 64-bit number, which a double
    // cannot hold exactly, a colour with its alpha, -2.0 with its fraction kept, and a negative
    // map key. The keys stand in the order of Describe, as the texts are compared whole.
    const std::string json = R"({"gold":18446744073709551615,"mode":"Stairs","color":"#FF9F1C80","range":[0.5,-2.0],)"
                             R"("rules":[{"count":3}],"flags":{"-4":true}})";
    EXPECT_EQ(engine::Encode(Read(json)).ToJson(), json);
    EXPECT_EQ(Read("{}").gold, 50u);
}

TEST(Data, ErrorsNameTheKey) {
    // Each text with a part of its message. Paths put list positions in brackets and members after
    // a dot, so the second rule's count is rules[1].count. 1e99 fits a double but not a float, and
    // 3000000000 is above the largest 32-bit int. The 100,000 open brackets must meet a depth
    // limit, not use up the stack.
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
    // The keys k0 to k19 each come twice: k3 is 3 at first and 23 twenty keys later, so the result
    // holds 23 at the place of the first k3. The key z opens the object with 0 and closes it with
    // 9, so it stays in front with 9.
    std::string many = R"({"z":0)";
    for (int i = 0; i < 40; ++i) many += fmt::format(R"(,"k{}":{})", i % 20, i);
    many += R"(,"z":9})";
    std::string expected = R"({"z":9)";
    for (int i = 0; i < 20; ++i) expected += fmt::format(R"(,"k{}":{})", i, i + 20);
    expected += "}";

    // In the second case the repeats sit inside a value that is itself replaced, so nothing of
    // them may remain. In the third the same key in two separate objects is no repeat.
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
    // Enough to tell the two kinds of growth apart: comparing each key with all those before it
    // would take about 20 billion comparisons.
    constexpr int Count = 200'000;
    std::string keys = "{", records = R"({"rules":[)";
    std::map<std::string, bool> flags;
    for (int i = 0; i < Count; ++i) {
        // Written without spaces, exactly as ToJson writes, because the first case compares the
        // whole text. The doubled braces are fmt's way to write a single one.
        keys += fmt::format(R"({}"key{}":{})", i ? "," : "", i, i);
        // The counts start at 1, as Rule refuses 0.
        records += fmt::format(R"({}{{"count":{}}})", i ? "," : "", i + 1);
        flags.emplace(fmt::format("flag{}", i), i % 2 == 0);
    }
    keys += "}";
    records += "]}";

    // In this thread's processor time, which the tests beside it on a busy machine do not add to.
    const auto seconds = [](const auto& work) {
        const double start = usage::ThreadMilliseconds();
        work();
        return (usage::ThreadMilliseconds() - start) / 1000;
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an object of many keys", [&] { EXPECT_EQ(engine::Value::Parse(keys).ToJson(), keys); }},
        {"a list of many records", [&] { EXPECT_EQ(Read(records).rules.size(), std::size_t{Count}); }},
        {"a record with many unknown keys",
         [&] {
             // Without its opening brace, the text of many keys continues the object that begins
             // with gold. Refusing unknown keys must throw, and the default way must pass over
             // them all and still read gold; both have to be quick.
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
// "1e3" was refused as no whole number, and a saved level of 1000 written so started the player at level 1 again.
// "1e400" in a save took the default while 1.797e308 was the largest.
TEST(Data, AWholeNumberIsTakenInAnyFormAndASavedOneAboveTheLargestIsTheLargest) {
    // Three widths, signed and unsigned, so that each has its own bounds to meet. A case sets one
    // field and leaves the others at 0.
    struct Amounts {
        std::uint64_t gold = 0;
        std::int32_t level = 0;
        std::uint8_t step = 0;

        void Describe(engine::Fields& fields) {
            fields("gold", gold);
            fields("level", level);
            fields("step", step);
        }
    };
    // A whole number of 401 digits, too large for a double though it is written without an
    // exponent.
    const auto Digits400 = "1" + std::string(400, '0');
    const struct {
        const char* field;
        const char* number;
        /// What the field holds, or what the error says.
        std::string asSetting;
        // Differs from the setting only for numbers above the field's largest, which become the
        // largest: a level of 3e9 is saved as 2147483647. One below the smallest, such as -3e9, a
        // fraction or a text is still an error.
        std::string asSave;
    } cases[] = {
        {"gold", "1000", "1000", "1000"},
        {"gold", "1e3", "1000", "1000"},
        {"gold", "1000.0", "1000", "1000"},
        {"gold", "1.0E3", "1000", "1000"},
        {"gold", "-0", "0", "0"},
        {"gold", "-0.0", "0", "0"},
        {"gold", "1e19", "10000000000000000000", "10000000000000000000"},
        {"gold", "18446744073709551615", "18446744073709551615", "18446744073709551615"},
        {"gold", "18446744073709551616", "must be at most 18446744073709551615", "18446744073709551615"},
        {"gold", "1e300", "must be at most 18446744073709551615", "18446744073709551615"},
        {"gold", "1.5", "must be a whole number from 0 up", "must be a whole number from 0 up"},
        {"gold", "-1e3", "must be a whole number from 0 up", "must be a whole number from 0 up"},
        {"gold", "\"1000\"", "must be a whole number from 0 up", "must be a whole number from 0 up"},
        {"level", "-1.0E3", "-1000", "-1000"},
        {"level", "-2147483648.0", "-2147483648", "-2147483648"},
        {"level", "3e9", "must be from -2147483648 to 2147483647", "2147483647"},
        {"level", "-3e9", "must be from -2147483648 to 2147483647", "must be from -2147483648 to 2147483647"},
        {"level", "2.5", "must be a whole number", "must be a whole number"},
        {"step", "2.56e2", "must be at most 255", "255"},
        // Beyond what a double holds.
        {"gold", "1e400", "number overflow", "18446744073709551615"},
        {"gold", "-1e400", "number overflow", "must be a whole number from 0 up"},
        {"level", "1E+99999", "number overflow", "2147483647"},
        {"level", "-1e400", "number overflow", "must be from -2147483648 to 2147483647"},
        {"step", Digits400.c_str(), "number overflow", "255"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", test.field, test.number));
        const auto json = fmt::format(R"({{"{}": {}}})", test.field, test.number);
        for (const bool isSave : {false, true}) {
            // Ends up holding either the field as written back or the message of the error, so
            // that one comparison serves both.
            std::string read;
            try {
                const auto value = isSave ? engine::Value::ParseSaved(json) : engine::Value::Parse(json);
                Amounts amounts;
                std::vector<std::string> passedOver;
                isSave ? engine::DecodeSaved(value, amounts, passedOver)
                       : engine::Decode(value, amounts, engine::UnknownKeys::Refuse);
                // Written back as JSON so that every width compares as plain digits; a uint8_t
                // streamed directly would come out as a character.
                read = engine::Encode(amounts).Find(test.field)->ToJson();
            } catch (const engine::DataError& error) {
                read = error.what();
            }
            const auto& expected = isSave ? test.asSave : test.asSetting;
            // The first word of what is expected tells how to compare. A field's error begins with
            // its path, so only its end is compared; the parser's own message has more around it,
            // so a part is enough; anything else is a number and must match exactly.
            if (expected.starts_with("must")) {
                EXPECT_THAT(read, testing::EndsWith(expected)) << (isSave ? "saved" : "set");
            } else if (expected.starts_with("number")) {
                EXPECT_THAT(read, testing::HasSubstr(expected)) << (isSave ? "saved" : "set");
            } else {
                EXPECT_EQ(read, expected) << (isSave ? "saved" : "set");
            }
        }
    }

    // Only numbers: a key or a text that reads like one stays as it is, and a number too small is 0 as before.
    EXPECT_EQ(
        engine::Value::ParseSaved(R"({"1e400": "1e400 \" -1e400", "n": [1e400, -1e999, 1e-400, 2]})").ToJson(),
        engine::Value::Parse(R"({"1e400": "1e400 \" -1e400", "n": [1.7976931348623157e308, -1.7976931348623157e308,
                                   0.0, 2]})")
            .ToJson());
}

// A pocket record of 26 million entries was built whole before anything looked at how many it could hold.
TEST(Data, AListKeepsAtMostItsFirstEntriesAndTheOthersAreOnlyCounted) {
    const auto list = [](int count, std::string_view entry) {
        std::string json = "[";
        for (int i = 0; i < count; ++i) json.append(i ? ", " : "").append(entry);
        return json + "]";
    };
    using LeftOut = std::vector<std::pair<std::string, std::size_t>>;
    // The limit holds for each list by itself, at any depth. The paths name the lists that were
    // cut, with "" for the outermost, and an inner list comes before the one around it. In the
    // case with two records and a limit of 1, the second record is left out whole: it counts as
    // one entry of "", and its own list is not mentioned.
    const struct {
        std::string json;
        std::size_t most;
        std::string kept;
        LeftOut leftOut;
    } cases[] = {
        {"[1, 2, 3, 4]", 2, "[1,2]", {{"", 2}}},
        {"[1, 2]", 2, "[1,2]", {}},
        {"[1, 2]", 0, "[]", {{"", 2}}},
        {"[ ]", 0, "[]", {}},
        {R"({"a": [1, 2, 3], "b": [4], "c": {"d": [5, 6]}})",
         1,
         R"({"a":[1],"b":[4],"c":{"d":[5]}})",
         {{"a", 2}, {"c.d", 1}}},
        {R"([{"k": [1, 2]}, {"k": [3]}])", 1, R"([{"k":[1]}])", {{"[0].k", 1}, {"", 1}}},
        // Records are not lists.
        {R"({"a": 1, "b": 2, "c": 3})", 1, R"({"a":1,"b":2,"c":3})", {}},
        // Brackets, commas and escaped quotes inside strings, kept and left out.
        {R"(["a,]\"[{", "b", "c"])", 2, R"(["a,]\"[{","b"])", {{"", 1}}},
        {R"([1, [2, 3], {"x": "],\\"}, "\"", 4])", 1, "[1]", {{"", 4}}},
        {list(1000, R"({"k": "a\"],[{\\", "n": [1, {"m": "}"}]})"),
         3,
         list(3, R"({"k":"a\"],[{\\","n":[1,{"m":"}"}]})"),
         {{"", 997}}},
        {list(100'000, "12"), 10, list(10, "12"), {{"", 99'990}}},
        // What is left out is not read.
        {"[1, 2, x y z]", 2, "[1,2]", {{"", 1}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json.substr(0, 80));
        std::vector<engine::Value::LeftOut> leftOut;
        const auto value = engine::Value::ParseAtMost(test.json, test.most, leftOut);
        // The kept text is parsed and written again, so its spacing does not matter; the list
        // helper puts a space after each comma and ToJson does not.
        EXPECT_EQ(value.ToJson(), engine::Value::Parse(test.kept).ToJson());
        // Copied into pairs, which can be compared with the table and printed when they differ.
        LeftOut counted;
        for (const auto& [path, count] : leftOut) counted.emplace_back(path, count);
        EXPECT_EQ(counted, test.leftOut);
    }

    // Only what is kept is read, and it must be JSON.
    const std::tuple<std::string, std::size_t, std::string> unreadable[] = {
        {"[1, x, 3, 4]", 2, "not valid JSON"},
        {"[1, 2, 3", 1, "not valid JSON"},
        {std::string(100'000, '['), 1, "nested too deeply"},
    };
    // The x in the first text is the second of two kept entries, so it is read and refused. The
    // second text lacks its closing bracket, which has to be found even when entries are skipped.
    // In the third each list holds just one entry, so the limit of 1 cuts nothing and the depth
    // has to stop it.
    for (const auto& [json, most, problem] : unreadable) {
        std::vector<engine::Value::LeftOut> leftOut;
        EXPECT_THAT([&] { engine::Value::ParseAtMost(json, most, leftOut); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(problem)))
            << json.substr(0, 20);
        // A failed parse reports nothing as left out, even where it had already gone past the
        // limit, as in "[1, 2, 3".
        EXPECT_TRUE(leftOut.empty());
    }
}
