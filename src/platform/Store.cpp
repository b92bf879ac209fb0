/*
 * Words the log warnings that Store's reading templates raise. Each one logs and returns, so the
 * read goes on with its default or with what could be kept.
 */
#include "platform/Store.h"

#include "engine/Log.h"

namespace platform {

void Store::ReportUnreadable(const std::string& key, std::string_view problem) {
    engine::Log::Warning("The saved value \"{}\" cannot be read and takes its default: {}", key, problem);
}

void Store::ReportPassedOver(const std::string& key, const std::string& problem) {
    engine::Log::Warning("A record of the saved value \"{}\" cannot be read and is left out: {}", key, problem);
}

void Store::ReportLeftOut(const std::string& key, const engine::Value::LeftOut& leftOut, std::size_t most) {
    // An empty path means that the saved value is itself the list; otherwise the path names a list
    // inside it.
    const auto list = leftOut.path.empty()
                          ? fmt::format("The saved value \"{}\"", key)
                          : fmt::format("The list \"{}\" of the saved value \"{}\"", leftOut.path, key);
    engine::Log::Warning("{} holds more entries than the {} that it can hold; entries left out: {}", list, most,
                         leftOut.count);
}

}  // namespace platform
