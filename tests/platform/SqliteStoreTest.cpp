/*
 * Exercises the saves and preferences kept in SQLite files, mostly through the running services
 * and at times through a store opened directly. The usual path is to write, commit and Restart,
 * then see what the new start reads back. Tests that tamper with the files reset the services
 * first, so that the stores are closed meanwhile. The fixture gathers the errors logged on the
 * way, and its TearDown holds each of them to one line without a stack trace.
 */
#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/desktop/SqliteStore.h"
#include "support/PlatformTest.h"
#include "support/Usage.h"

namespace {

namespace fs = std::filesystem;
using platform::Saves;

/// While it lives no file can grow beyond that size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again in the destructor.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        // The limit goes back before the signal handler does, so that no write in between can meet
        // the low limit with the signal's default action in force, which ends the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // With SIGXFSZ ignored, a write past the limit fails with an error that SQLite can report,
    // instead of ending the process. As a member initialiser this runs before the constructor body
    // lowers the limit.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SqliteStoreTest : public PlatformTest {
protected:
    SqliteStoreTest() {
        // Errors are only collected here and judged in TearDown, so a test is free to provoke
        // them.
        engine::Log::OnMessage.Add(listener, [this](const engine::Log::Entry& entry) {
            if (entry.severity >= engine::Log::Severity::Error) errors.push_back(entry);
        });
    }

    /// A file that is damaged, cannot be opened or cannot be written is the disk's doing and not a fault of the game:
    /// one line says why and what happens, without the stack that points a developer at code.
    void TearDown() override {
        for (const auto& error : errors) {
            EXPECT_EQ(error.stackTrace, "") << error.message;
            EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
        }
        PlatformTest::TearDown();
    }

    // Works on a connection of its own, past the store, so a test can put in rows or change the
    // schema in ways the game would not. Callers reset the services beforehand.
    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    void SaveGold(int amount) {
        Saves().Set("gold", amount);
        services->Commit();
    }

    const fs::path file = folder.Path() / "save.db";
    const engine::Referable listener;
    std::vector<engine::Log::Entry> errors;
};

TEST_F(SqliteStoreTest, KeepsWhatWasCommittedAndNothingElse) {
    // Serves as key and as value. Spliced into a statement unescaped, the quote would end the SQL
    // string early and the rest would drop the table.
    const std::string awkward = "'); DROP TABLE entries; -- \u00e9";
    Saves().Set(awkward, awkward);
    // The largest 64-bit value fits neither SQLite's signed integers nor a double exactly, so it
    // shows that numbers are not forced through either.
    Saves().Set("most", UINT64_MAX);
    Saves().Set("deleted", true);
    platform::Preferences().Set("rank", 7);
    services->Commit();
    Saves().Delete("deleted");
    services->Commit();
    // No commit follows, and Restart must not make up for it.
    Saves().Set("uncommitted", 1);

    Restart();

    EXPECT_EQ(Saves().Get<std::string>(awkward), awkward);
    EXPECT_EQ(Saves().Get<std::uint64_t>("most"), UINT64_MAX);
    EXPECT_EQ(platform::Preferences().Get("rank", 0), 7);
    // "rank" was set in the preferences; finding it among the saves would mean that the two stores
    // share their entries.
    for (const auto* key : {"deleted", "uncommitted", "rank"}) EXPECT_FALSE(Saves().Has(key)) << key;
}

TEST_F(SqliteStoreTest, DeletingAllOutlastsTheSavesOfQuitting) {
    SaveGold(5);
    Saves().DeleteAll();
    // A save made after DeleteAll in the same run, as quitting may cause, must not bring the entry
    // back at the next start.
    SaveGold(6);
    Restart();
    EXPECT_FALSE(Saves().Has("gold"));
}

TEST_F(SqliteStoreTest, AnUnreadableValueSparesTheOthers) {
    SaveGold(5);
    services.reset();
    // Four values that are no number: JSON cut short, JSON of another type, an SQL NULL, and bytes
    // that are not text. Each must give the default of 9 passed below.
    RunSql("INSERT INTO entries VALUES ('torn', '{\"a'), ('text', '\"x\"'), ('null', NULL), ('blob', x'00ff')");
    Restart();

    for (const auto* key : {"torn", "text", "null", "blob"}) EXPECT_EQ(Saves().Get(key, 9), 9) << key;
    EXPECT_EQ(Saves().Get("gold", 0), 5);
}

// An "AdsData" of 93 MB, which the game never comes near, made the start take seconds and hundreds of MiB.
TEST_F(SqliteStoreTest, AValueFarLongerThanTheGameWritesIsSetAsideUnreadWithOneLine) {
    SaveGold(5);
    services.reset();
    // A record of millions of keys, made by SQLite itself so that this process never holds it.
    const auto keys = (platform::LargestRecordBytes + (1 << 20)) / 6;
    // Every zero byte becomes "00" in hex and then six characters of JSON, hence the division by 6
    // above; the text ends up nearly 1 MiB over the limit. The doubled braces are escapes for fmt
    // and reach SQL as single ones.
    RunSql(fmt::format("INSERT INTO entries VALUES ('AdsData', '{{' || replace(hex(zeroblob({})), '00', '\"k\":1,') "
                       "|| '\"AreAdsEnabled\":false}}')",
                       keys)
               .c_str());

    // Reset only after the SQL has run, so that the peak measures the restart and not the making
    // of the record.
    usage::ResetPeak();
    const double before = usage::PeakMiB();
    Restart();
    struct Ads {
        // The default is the opposite of the stored false, so reading true proves that the record
        // was not used.
        bool AreAdsEnabled = true;
        void Describe(engine::Fields& fields) { fields("AreAdsEnabled", AreAdsEnabled); }
    };
    EXPECT_TRUE(Saves().Get<Ads>("AdsData").AreAdsEnabled);
    // Reading it whole held hundreds of MiB; the text alone is 65.
    EXPECT_LT(usage::PeakMiB() - before, 16);
    EXPECT_EQ(Saves().Get("gold", 0), 5);
    // The length in the message is 6 bytes a key plus 23: the opening brace, and 22 characters for
    // the last field with its closing brace.
    EXPECT_TRUE(log.WasLogged(fmt::format(R"(The saved value "AdsData" cannot be read and takes its default: it is {} )"
                                          R"(bytes long, more than the {} of the longest record)",
                                          keys * 6 + 23, platform::LargestRecordBytes)));
    // The limit itself is still allowed; one byte more is not.
    EXPECT_EQ(platform::TooLongForARecord(platform::LargestRecordBytes), std::nullopt);
    EXPECT_NE(platform::TooLongForARecord(platform::LargestRecordBytes + 1), std::nullopt);

    // Until the game writes the key again.
    Saves().Set("AdsData", Ads{.AreAdsEnabled = false});
    services->Commit();
    Restart();
    EXPECT_FALSE(Saves().Get<Ads>("AdsData").AreAdsEnabled);
}

// A record with a list inside, so that a fault can sit at either of two depths.
struct Placed {
    int level = 0;
    std::vector<int> places;

    void Describe(engine::Fields& fields) {
        fields("level", level);
        fields("places", places);
    }
};

// Keeps its records in a deque beside a plain field, to show that the rules for lists hold beyond
// vectors and that a bad record spares the field next to the list.
struct Shelf {
    std::deque<Placed> records;
    int count = 0;

    void Describe(engine::Fields& fields) {
        fields("records", records);
        fields("count", count);
    }
};

std::vector<int> LevelsOf(const auto& records) {
    std::vector<int> levels;
    for (const auto& record : records) levels.push_back(record.level);
    return levels;
}

TEST_F(SqliteStoreTest, AnUnreadableRecordCostsOnlyItselfAndIsNamed) {
    Saves().SetJson("levels", R"([1, "two", 3])");
    // The second record fails at its level and the third inside its own list, which leaves 1 and
    // 4. Positions in the warnings count from zero, so "[2].places[1]" is the "y".
    Saves().SetJson("board", R"([{"level": 1}, {"level": "x"}, {"level": 3, "places": [1, "y"]}, {"level": 4}])");
    // A fraction is unreadable for an int and is not cut to -1, so it costs its record.
    Saves().SetJson("shelf", R"({"records": [{"level": 1}, {"level": -1.5}, {"level": 2}], "count": 5})");
    // JSON keys are strings and must parse as int here: "three" drops out for its key, "2" for its
    // value.
    Saves().SetJson("byId", R"({"1": 2, "2": "x", "three": 3, "4": 4})");
    Saves().SetJson("none", R"({"level": 1})");

    EXPECT_EQ(Saves().Get<std::vector<int>>("levels"), (std::vector{1, 3}));
    EXPECT_EQ(LevelsOf(Saves().Get<std::vector<Placed>>("board")), (std::vector{1, 4}))
        << "a record whose own list is bad is left out whole, since its places may matter";
    const auto shelf = Saves().Get<Shelf>("shelf");
    EXPECT_EQ(LevelsOf(shelf.records), (std::vector{1, 2}));
    EXPECT_EQ(shelf.count, 5);
    EXPECT_EQ((Saves().Get<std::map<int, int>>("byId")), (std::map<int, int>{{1, 2}, {4, 4}}));
    // An object where a list belongs has no entries to rescue, so the caller's default comes back
    // whole.
    EXPECT_EQ(Saves().Get<std::vector<int>>("none", {7}), (std::vector{7}));

    for (const auto* problem :
         {R"("levels" cannot be read and is left out: "[1]")", R"("board" cannot be read and is left out: "[1].level")",
          R"("board" cannot be read and is left out: "[2].places[1]")",
          R"("shelf" cannot be read and is left out: "records[1].level")",
          R"("byId" cannot be read and is left out: "2")"}) {
        EXPECT_TRUE(log.WasLogged(problem)) << problem;
    }
}

TEST_F(SqliteStoreTest, AListLongerThanItsReaderHoldsKeepsItsFirstEntriesAndNamesTheOthers) {
    Saves().SetJson("levels", "[1, 2, 3, 4, 5]");
    Saves().SetJson("shelf", R"({"records": [{"level": 1, "places": [1, 2, 3]}, {"level": 2}, {"level": 3}]})");
    Saves().SetJson("count", "[1, 2, 3]");

    EXPECT_EQ(Saves().Get<std::vector<int>>("levels", {}, 3), (std::vector{1, 2, 3}));
    // The limit of 2 holds for each list in the value, nested ones too: the places 1, 2, 3 lose
    // one entry and the three records lose one, each with its own warning. Unlike a record with an
    // unreadable entry, one whose list is merely too long stays.
    const auto shelf = Saves().Get<Shelf>("shelf", {}, 2);
    EXPECT_EQ(LevelsOf(shelf.records), (std::vector{1, 2}));
    EXPECT_EQ(shelf.records.at(0).places, (std::vector{1, 2}));
    EXPECT_EQ(Saves().Get("count", 9), 9) << "a plain value holds no list";

    for (const auto* warning :
         {R"(The saved value "levels" holds more entries than the 3 that it can hold; entries left out: 2)",
          R"(The list "records[0].places" of the saved value "shelf" holds more entries than the 2 that it can hold; )"
          R"(entries left out: 1)",
          R"(The list "records" of the saved value "shelf" holds more entries than the 2 that it can hold; )"
          R"(entries left out: 1)",
          R"(The saved value "count" cannot be read and takes its default)"}) {
        EXPECT_TRUE(log.WasLogged(warning)) << warning;
    }
    EXPECT_FALSE(log.WasLogged(R"("count" holds)")) << "one warning for the value";
}

TEST_F(SqliteStoreTest, EachDamagedFileIsMovedAsideUntouched) {
    // Three kinds of damage: a file that is no database, a database cut to half its size, and a
    // sound one without the table that the store expects.
    const std::function<void()> damages[] = {
        [&] { ASSERT_TRUE(platform::WriteBytes(file, std::string(5000, 'x'))); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { RunSql("ALTER TABLE entries RENAME TO other"); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        SaveGold(5);
        services.reset();
        damage();
        // The bytes are copied before Restart moves the file away. Every round starts a new store
        // and damages that, so copy i belongs to the file with the suffix i + 1.
        damaged.push_back(engine::ReadFile(file));

        Restart();
        EXPECT_EQ(log.Take("is damaged"), 1);
        EXPECT_FALSE(Saves().Has("gold"));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(platform::ReadBytes(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    }
}

TEST_F(SqliteStoreTest, AFolderInPlaceOfAStoreIsMovedAsideAndTheGameStartsFresh) {
    for (const std::string name : {"save.db", "preferences.db"}) {
        SCOPED_TRACE(name);
        // The stores must be closed before their file is swapped for a folder, or a live one would
        // go on using the removed file.
        services.reset();
        fs::remove(folder.Path() / name);
        // The inner folder shows later that the contents moved along.
        fs::create_directories(folder.Path() / name / "kept");
        Restart();
        EXPECT_EQ(log.Take(fmt::format("{} is not a file. It was moved to", (folder.Path() / name).string())), 1);
        EXPECT_TRUE(fs::is_directory(folder.Path() / (name + ".damaged-1") / "kept"));

        SaveGold(5);
        platform::Preferences().Set("rank", 7);
        services->Commit();
        Restart();
        EXPECT_EQ(Saves().Get("gold", 0), 5);
        EXPECT_EQ(platform::Preferences().Get("rank", 0), 7);
    }
}

/// Runs `test` as a user without rights to the files that root has made. Permissions mean nothing to root.
void AsNobody(const std::function<void()>& test) {
    constexpr uid_t Nobody = 65534;
    const bool isRoot = geteuid() == 0;
    // Only the effective user changes, which lets root be taken back afterwards; `test` has to
    // return normally for that. Without root it simply runs as the current user.
    ASSERT_TRUE(!isRoot || seteuid(Nobody) == 0);
    test();
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsMovedAsideOrNamedWithWhatToDo) {
    using enum fs::perms;
    SaveGold(5);
    services.reset();
    fs::permissions(file, none);

    // Where it cannot even be moved, the start fails with one line that says what to do.
    fs::permissions(folder.Path(), owner_all | group_read | group_exec | others_read | others_exec);
    AsNobody([&] {
        try {
            platform::SqliteStore store(file, platform::SqliteStore::Durability::Crash);
            ADD_FAILURE() << "a store started on a file that it cannot open";
        } catch (const platform::StartError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.string() + " cannot be opened"));
            EXPECT_THAT(error.what(), testing::HasSubstr("Move it out of its folder"));
        }
    });

    // Write access to the folder is all that a rename needs. The file stays unreadable, yet it can
    // now be moved, and an empty store starts in its place.
    fs::permissions(folder.Path(), all);
    AsNobody([&] {
        const platform::SqliteStore store(file, platform::SqliteStore::Durability::Crash);
        EXPECT_FALSE(store.Has("gold"));
    });
    EXPECT_EQ(log.Take(file.string() + " cannot be opened"), 1);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    EXPECT_FALSE(fs::exists(file));
    fs::permissions(folder.Path(), owner_all);
}

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    SaveGold(5);
    {
        const FullDisk full(rlim_t{64} * 1024);
        Saves().Set("large", std::string(200'000, 'x'));
        // The 200,000 bytes of "large" cannot fit under 64 KiB, so the commit that carries both
        // values fails as a whole and the gold of 6 stays off the disk with them.
        SaveGold(6);
        services->CommitNow();
        // Both the commit in SaveGold and CommitNow have failed by now, but only one line may be
        // logged.
        EXPECT_EQ(log.Take("Cannot write"), 1);
    }
    // Opens the file anew, so it sees what is on disk, while Saves() answers from what the game
    // has set.
    const auto goldOnDisk = [&] { return platform::SqliteStore(file, {}).Get("gold", 0); };
    EXPECT_EQ(goldOnDisk(), 5);
    EXPECT_EQ(Saves().Get("gold", 0), 6);

    // After a failure the store lets some commits pass before it tries again. The loop makes one
    // more than CommitsToRest, so that one of them writes.
    for (int i = 0; i <= platform::SqliteStore::CommitsToRest; ++i) services->Commit();
    EXPECT_EQ(goldOnDisk(), 6);
}

TEST_F(SqliteStoreTest, AReadOnlyFolderStillLoads) {
    SaveGold(5);
    services.reset();
    using enum fs::perms;
    fs::permissions(folder.Path(), all & ~(owner_write | group_write | others_write));

    // Permissions mean nothing to root.
    constexpr uid_t Nobody = 65534;
    const bool isRoot = geteuid() == 0;
    ASSERT_TRUE(!isRoot || seteuid(Nobody) == 0);
    std::optional<platform::SqliteStore> store;
    EXPECT_NO_THROW({
        store.emplace(file, platform::SqliteStore::Durability::Crash);
        EXPECT_EQ(store->Get("gold", 0), 5);
        store->Set("gold", 6);
        store->CommitNow();
    });
    // Root has to come back first, since Nobody may not change the permissions of a folder that
    // belongs to another user.
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    fs::permissions(folder.Path(), owner_all);
    EXPECT_EQ(log.Take("Cannot write"), 1);

    // The same store still holds the 6 that it could not write, and a new commit is enough to save
    // it once the folder allows it.
    store.value().CommitNow();
    Restart();
    EXPECT_EQ(Saves().Get("gold", 0), 6);
}

}  // namespace
