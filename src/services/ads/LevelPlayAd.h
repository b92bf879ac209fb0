// Base of the three wrappers, each of which looks after one ad format for the ads manager.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class LevelPlayManager;

class LevelPlayAd : public engine::Referable {
public:
    LevelPlayAd(LevelPlayManager& manager, std::string adUnitId) : manager(manager), adUnitId(std::move(adUnitId)) {}

    /// Creates the format's ad object and starts loading it.
    virtual void Load() = 0;
    /// Stops listening to the ad object and destroys it.
    virtual void Dispose() = 0;
    virtual void Hide() = 0;

protected:
    bool IsTestMode() const;
    void LogInTestMode(const std::string& line) const;

    LevelPlayManager& manager;
    const std::string adUnitId;
};
