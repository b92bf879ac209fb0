#include "platform/local/AnalyticsLog.h"

#include "platform/local/LocalSettings.h"

namespace platform {

AnalyticsLog::AnalyticsLog(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder,
                           const std::string& service)
    : settings(settings), file(dataFolder / "analytics" / (service + ".jsonl")) {}

void AnalyticsLog::Write(const std::string& call, engine::Value::Record arguments) {
    if (!stream.is_open() || !stream) Open();
    if (stream.tellp() >= settings.maxLogBytes) {
        std::error_code ignored;
        std::filesystem::rename(file, std::filesystem::path(file) += ".old", ignored);
        Open();
    }

    arguments.insert(arguments.begin(), {"call", {call}});
    stream << engine::Value{std::move(arguments)}.ToJson() << std::endl;
}

void AnalyticsLog::Open() {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    stream = std::ofstream(file, std::ios::app | std::ios::ate);
}

std::vector<std::string> AnalyticsLog::Lines() const {
    std::vector<std::string> lines;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    return lines;
}

}  // namespace platform
