/*
 * Reads test mode from the manager's config at each call and drops log lines while it is off.
 */
#include "services/ads/LevelPlayAd.h"

#include "engine/Log.h"
#include "services/ads/LevelPlayManager.h"

bool LevelPlayAd::IsTestMode() const {
    return manager.Config().IsTestMode();
}

void LevelPlayAd::LogInTestMode(const std::string& line) const {
    if (IsTestMode()) engine::Log::Info("{0}", line);
}
