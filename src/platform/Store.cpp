#include "platform/Store.h"

#include "engine/Log.h"

namespace platform {

void Store::ReportUnreadable(const std::string& key, const engine::DataError& error) {
    engine::Log::Warning("The saved value \"{}\" cannot be read and takes its default: {}", key, error.what());
}

void Store::ReportPassedOver(const std::string& key, const std::string& problem) {
    engine::Log::Warning("A record of the saved value \"{}\" cannot be read and is left out: {}", key, problem);
}

}  // namespace platform
