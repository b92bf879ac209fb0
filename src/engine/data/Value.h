// A JSON value, as settings files, saves and web answers hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Data that is malformed, of the wrong type or out of range. The message names the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    /// In the order written.
    using Record = std::vector<Member>;
    /// Whole numbers from 0 up are unsigned; only negative ones are signed.
    using Data = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, List, Record>;

    /// Entries of a list that a parse passes over.
    struct LeftOut {
        /// "rules[1].places"; empty for the top.
        std::string path;
        std::size_t count = 0;
    };

    /// Throws DataError for anything but one JSON value, and when `stop` is requested meanwhile. Takes time in
    /// proportion to the text's length. Of a key that a record repeats, the first place and the last value count.
    static Value Parse(std::string_view json, const std::stop_token& stop = {});
    /// As a save is read: a number beyond the largest is the largest of its sign, as one just below it would be.
    static Value ParseSaved(std::string_view json);
    /// As a save, but every list keeps at most its first `most` entries. The others are not built, only counted, and
    /// noted in `leftOut`: a long list then costs little more than a quick look through it.
    static Value ParseAtMost(std::string_view json, std::size_t most, std::vector<LeftOut>& leftOut);
    /// On one line, and the same in every locale. A record's members are written as they stand.
    std::string ToJson() const;

    bool IsNull() const { return data.index() == 0; }
    /// The member of a record, or null.
    const Value* Find(std::string_view key) const;
    /// Adds or replaces a member; a value that is no record becomes one.
    void Set(std::string key, Value value);

    Data data;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace engine
