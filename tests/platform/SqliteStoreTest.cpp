#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/desktop/SqliteStore.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using platform::Saves;

/// While it lives no file can grow beyond that size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SqliteStoreTest : public PlatformTest {
protected:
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
};

TEST_F(SqliteStoreTest, KeepsWhatWasCommittedAndNothingElse) {
    const std::string awkward = "'); DROP TABLE entries; -- \u00e9";
    Saves().Set(awkward, awkward);
    Saves().Set("most", UINT64_MAX);
    Saves().Set("deleted", true);
    platform::Preferences().Set("rank", 7);
    services->Commit();
    Saves().Delete("deleted");
    services->Commit();
    Saves().Set("uncommitted", 1);

    Restart();

    EXPECT_EQ(Saves().Get<std::string>(awkward), awkward);
    EXPECT_EQ(Saves().Get<std::uint64_t>("most"), UINT64_MAX);
    EXPECT_EQ(platform::Preferences().Get("rank", 0), 7);
    for (const auto* key : {"deleted", "uncommitted", "rank"}) EXPECT_FALSE(Saves().Has(key)) << key;
}

TEST_F(SqliteStoreTest, DeletingAllOutlastsTheSavesOfQuitting) {
    SaveGold(5);
    Saves().DeleteAll();
    SaveGold(6);
    Restart();
    EXPECT_FALSE(Saves().Has("gold"));
}

TEST_F(SqliteStoreTest, AnUnreadableValueSparesTheOthers) {
    SaveGold(5);
    services.reset();
    RunSql("INSERT INTO entries VALUES ('torn', '{\"a'), ('text', '\"x\"'), ('null', NULL), ('blob', x'00ff')");
    Restart();

    for (const auto* key : {"torn", "text", "null", "blob"}) EXPECT_EQ(Saves().Get(key, 9), 9) << key;
    EXPECT_EQ(Saves().Get("gold", 0), 5);
}

TEST_F(SqliteStoreTest, EachDamagedFileIsMovedAsideUntouched) {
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
        damaged.push_back(engine::ReadFile(file));

        Restart();
        EXPECT_EQ(log.Take("is damaged"), 1);
        EXPECT_FALSE(Saves().Has("gold"));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(platform::ReadBytes(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    }
}

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    SaveGold(5);
    {
        const FullDisk full(rlim_t{64} * 1024);
        Saves().Set("large", std::string(200'000, 'x'));
        SaveGold(6);
        services->CommitNow();
        EXPECT_EQ(log.Take("Cannot write"), 1);
    }
    const auto goldOnDisk = [&] { return platform::SqliteStore(file, {}).Get("gold", 0); };
    EXPECT_EQ(goldOnDisk(), 5);
    EXPECT_EQ(Saves().Get("gold", 0), 6);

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
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    fs::permissions(folder.Path(), owner_all);
    EXPECT_EQ(log.Take("Cannot write"), 1);

    store.value().CommitNow();
    Restart();
    EXPECT_EQ(Saves().Get("gold", 0), 6);
}

}  // namespace
