// Where a local analytics service keeps its calls: one JSON line each in analytics/<service>.jsonl in the data folder.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/data/Value.h"

namespace platform {

struct AnalyticsSettings;

class AnalyticsLog {
public:
    AnalyticsLog(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder,
                 const std::string& service);

    /// A line that cannot be written is lost without a word, as with a real service that is out of reach; so is a
    /// line longer than the log may be.
    void Write(const std::string& call, engine::Value::Record arguments = {});
    /// The file's lines, those of earlier runs included. Each has the member "call".
    std::vector<std::string> Lines() const;

private:
    void Open(std::ios::openmode mode);

    const AnalyticsSettings& settings;
    std::filesystem::path file;
    std::ofstream stream;
};

}  // namespace platform
