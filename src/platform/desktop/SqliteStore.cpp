#include "platform/desktop/SqliteStore.h"

#include <optional>
#include <utility>

#include <sqlite3.h>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// SQLite keeps these beside a database.
constexpr std::array CompanionSuffixes{"-wal", "-shm", "-journal"};

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The statements are fixed, so a plain error means that the table is not ours.
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
    bool IsRefusal() const { return (code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_PERM; }

    int code;
};

std::string FileUri(const fs::path& file, std::string_view parameters) {
    std::string uri = "file://";
    for (const unsigned char c : fs::absolute(file).string()) {
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, static_cast<char>(c));
    }
    return uri.append("?").append(parameters);
}

}  // namespace

class SqliteStore::Database {
public:
    using Row = std::vector<std::string>;

    Database(const fs::path& file, std::string_view parameters) {
        constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(FileUri(file, parameters).c_str(), &opened, flags, nullptr);
        handle.reset(opened);
        Check(code);
    }

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) const {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

        for (int index = 1; const auto text : arguments) {
            Check(sqlite3_bind_text64(prepared, index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        std::vector<Row> rows;
        while (Check(sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
        return rows;
    }

    /// The values that are not null, but for those longer than a record may be: their keys and why in `tooLong`.
    std::map<std::string, std::string> ReadEntries(std::vector<std::pair<std::string, std::string>>& tooLong) const {
        if (const auto verdict = Run("PRAGMA quick_check(1)").at(0).at(0); verdict != "ok") {
            throw SqlError(SQLITE_CORRUPT, verdict);
        }
        // A first run may have ended between making the file and making the table.
        if (Run("SELECT name FROM sqlite_master").empty()) return {};

        // The length of a text is known without reading it only through a blob handle: length() reads it whole.
        std::map<std::string, std::string> entries;
        for (auto& row : Run("SELECT rowid, key, typeof(value) IN ('text', 'blob') FROM entries "
                             "WHERE value IS NOT NULL")) {
            if (row[2] == "1") {
                if (auto problem = TooLongForARecord(BytesOf(std::stoll(row[0])))) {
                    tooLong.emplace_back(std::move(row[1]), std::move(*problem));
                    continue;
                }
            }
            entries[std::move(row[1])] =
                std::move(Run("SELECT value FROM entries WHERE rowid = CAST(? AS INTEGER)", {row[0]}).at(0).at(0));
        }
        return entries;
    }

private:
    static Row ReadRow(sqlite3_stmt* statement) {
        Row row(sqlite3_column_count(statement));
        for (int i = 0; i < std::ssize(row); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            if (text) row[i].assign(text, sqlite3_column_bytes(statement, i));
        }
        return row;
    }

    std::int64_t BytesOf(std::int64_t rowid) const {
        sqlite3_blob* opened = nullptr;
        const int code = sqlite3_blob_open(handle.get(), "main", "entries", "value", rowid, 0, &opened);
        const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, sqlite3_blob_close);
        Check(code);
        return sqlite3_blob_bytes(opened);
    }

    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqlError(code, sqlite3_errmsg(handle.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

SqliteStore::SqliteStore(fs::path file, Durability durability) : file(std::move(file)), durability(durability) {
    Load();
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Load() {
    std::error_code error;
    if (!fs::exists(file, error) && !error) return;
    // A folder, say, which SQLite would only call a disk error.
    if (const auto status = fs::status(file, error); fs::exists(status) && !fs::is_regular_file(status)) {
        return MoveAside("is not a file");
    }

    // In a read-only folder SQLite cannot make its companion files, and reads only what it may take as immutable.
    // That passes over the log, so it is safe only where there is none.
    std::vector<std::string_view> modes{"mode=rw"};
    if (!fs::exists(fs::path(file).concat("-wal"), error)) modes.push_back("mode=ro&immutable=1");

    std::string problem;
    std::optional<std::string> refusal;
    for (const auto mode : modes) {
        try {
            std::vector<std::pair<std::string, std::string>> tooLong;
            entries = Database(file, mode).ReadEntries(tooLong);
            // Set aside before it is parsed, which would cost seconds and gigabytes, and left in the file until the
            // game writes the key again.
            for (const auto& [key, problem] : tooLong) ReportUnreadable(key, problem);
            return;
        } catch (const SqlError& error) {
            if (error.IsDamage()) return MoveAside(fmt::format("is damaged ({})", error.what()));
            if (error.IsRefusal() && !refusal) refusal = error.what();
            problem = error.what();
        }
    }
    // Moved aside, it is kept as it is for the player to look at.
    if (refusal) return MoveAside(fmt::format("cannot be opened ({})", *refusal));
    // Starting fresh would go on to overwrite a save that may be perfectly good.
    throw StartError(
        fmt::format("Cannot read {}: {}. Start the game again once the disk is in order.", file.string(), problem));
}

void SqliteStore::MoveAside(std::string_view problem) const {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }

    fs::rename(file, aside, error);
    if (error) {
        throw StartError(
            fmt::format("{} {} and cannot be moved aside: {}. Move it out of its folder, or give the "
                        "game the right to, and start it again.",
                        file.string(), problem, error.message()));
    }
    for (const auto* suffix : CompanionSuffixes) fs::rename(file.string() + suffix, aside + suffix, error);

    // What is wrong lies in the file and not in the game, so the line says it all without a stack.
    engine::Log::Failure("{} {}. It was moved to {}, and the game starts fresh.", file.string(), problem, aside);
}

const std::string* SqliteStore::FindJson(const std::string& key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

void SqliteStore::SetJson(const std::string& key, std::string json) {
    if (const auto* old = FindJson(key); old && *old == json) return;

    entries[key] = std::move(json);
    if (!isWiped) changedKeys.insert(key);
}

void SqliteStore::Delete(const std::string& key) {
    if (entries.erase(key) > 0 && !isWiped) changedKeys.insert(key);
}

void SqliteStore::DeleteAll() {
    entries.clear();
    changedKeys.clear();
    isWiped = true;
    isWipePending = true;
}

void SqliteStore::Commit() {
    if (restLeft > 0) {
        --restLeft;
    } else {
        CommitNow();
    }
}

void SqliteStore::CommitNow() {
    if (changedKeys.empty() && !isWipePending) return;

    try {
        if (!database) OpenForWriting();
        WriteChanges();
        changedKeys.clear();
        isWipePending = false;
        isFailing = false;
    } catch (const SqlError& error) {
        // Closing rolls back, and the next try sees the folder as it is by then.
        database.reset();
        restLeft = CommitsToRest;
        if (!std::exchange(isFailing, true)) {
            engine::Log::Failure("Cannot write {}: {}. The last save is kept, and writing will be tried again.",
                                 file.string(), error.what());
        }
    }
}

void SqliteStore::OpenForWriting() {
    database = std::make_unique<Database>(file, "mode=rwc");
    // With a write-ahead log a commit is an append that does not wait for the disk, so saving never drops a frame.
    database->Run(durability == Durability::PowerLoss ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    database->Run("PRAGMA journal_mode = WAL");
    // Zeroing what a change frees would write a long value's whole length again when it is replaced.
    database->Run("PRAGMA secure_delete = FAST");
    database->Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT)");
}

void SqliteStore::WriteChanges() {
    database->Run("BEGIN IMMEDIATE");
    if (isWipePending) database->Run("DELETE FROM entries");
    for (const auto& key : changedKeys) {
        if (const auto* json = FindJson(key)) {
            database->Run("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", {key, *json});
        } else {
            database->Run("DELETE FROM entries WHERE key = ?", {key});
        }
    }
    database->Run("COMMIT");
}

}  // namespace platform
