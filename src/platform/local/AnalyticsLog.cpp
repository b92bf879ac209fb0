/*
 * Appends each call as one JSON line to the service's file and keeps that file within a byte limit
 * by moving a full one aside. Write opens the stream when first needed, and Lines reads the file
 * through a stream of its own, which sees each line because Write flushes.
 */
#include "platform/local/AnalyticsLog.h"

#include "platform/local/LocalSettings.h"

namespace platform {

AnalyticsLog::AnalyticsLog(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder,
                           const std::string& service)
    : settings(settings), file(dataFolder / "analytics" / (service + ".jsonl")) {}

void AnalyticsLog::Write(const std::string& call, engine::Value::Record arguments) {
    arguments.insert(arguments.begin(), {"call", {call}});
    const auto line = engine::Value{std::move(arguments)}.ToJson() + '\n';
    const auto limit = static_cast<std::size_t>(settings.maxLogBytes);
    if (line.size() > limit) return;

    // A stream that has failed is opened anew, so one lost line does not silence the log.
    if (!stream.is_open() || !stream) Open(std::ios::app);
    // With a limit of 100 and 90 bytes written, a line of 10 still fits and one of 11 starts a new
    // file.
    if (const auto size = stream.tellp(); size >= 0 && static_cast<std::size_t>(size) + line.size() > limit) {
        stream.close();
        std::error_code failed;
        std::filesystem::rename(file, std::filesystem::path(file) += ".old", failed);
        // Rather than growing past its bound, a log whose old one cannot be replaced starts again.
        Open(failed ? std::ios::trunc : std::ios::app);
    }
    stream << line << std::flush;
}

void AnalyticsLog::Open(std::ios::openmode mode) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Starting at the end makes tellp give the size of what earlier runs wrote.
    stream = std::ofstream(file, mode | std::ios::ate);
}

std::vector<std::string> AnalyticsLog::Lines() const {
    std::vector<std::string> lines;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    return lines;
}

}  // namespace platform
