// A store in an SQLite file. It is read whole at the start; changes gather in memory until they are committed.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/Store.h"

namespace platform {

class SqliteStore : public Store {
public:
    /// What the file is sure to survive. Waiting for the disk is only worth it for a player's save.
    enum class Durability { Crash, PowerLoss };

    /// Commits that are passed over after a failure, so that a full disk does not slow every frame.
    static constexpr int CommitsToRest = 120;

    /// A damaged file, one that cannot be opened or anything else in its place is moved aside. Throws StartError for
    /// one that can be neither read nor moved.
    SqliteStore(std::filesystem::path file, Durability durability);
    ~SqliteStore() override;

    void SetJson(const std::string& key, std::string json) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;

    /// Writes the changes as one transaction. A failure is logged, and they stay for another try.
    void Commit();
    void CommitNow();

protected:
    const std::string* FindJson(const std::string& key) const override;

private:
    class Database;

    void Load();
    void MoveAside(std::string_view problem) const;
    void OpenForWriting();
    void WriteChanges();

    std::filesystem::path file;
    Durability durability;
    /// Opened by the first write.
    std::unique_ptr<Database> database;

    std::map<std::string, std::string> entries;
    std::set<std::string> changedKeys;
    bool isWiped = false;
    bool isWipePending = false;
    bool isFailing = false;
    int restLeft = 0;
};

}  // namespace platform
