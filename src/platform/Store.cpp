#include "platform/Store.h"

#include "engine/Log.h"

namespace platform {

void Store::ReportUnreadable(const std::string& key, const engine::DataError& error) {
    engine::Log::Warning("The saved value \"{}\" cannot be read and takes its default: {}", key, error.what());
}

}  // namespace platform
