/*
 * Readies the device as the component wakes, turning vertical sync off, setting the frame rate
 * target and resetting audio except on Samsung models.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "platform/Device.h"
#include "platform/Store.h"

namespace {

constexpr int TargetFrameRate = 120;
constexpr int AudioBufferSize = 512;

}  // namespace

void GameManager::OnWake() {
    Instance = *this;
    platform::Device().SetVerticalSync(false);
    platform::Device().SetTargetFrameRate(TargetFrameRate);
    if (!IsSamsung()) engine::Audio::Reset(AudioBufferSize);
}

// Lowercasing the model first makes "SAMSUNG" and "Samsung" both match, wherever the word stands
// in it.
bool GameManager::IsSamsung() const {
    auto model = platform::Device().Model();
    // Taking an unsigned char keeps bytes above 127 from reaching tolower as negative values.
    std::ranges::transform(model, model.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return model.find("samsung") != std::string::npos;
}

void GameManager::ClearAllSaves() {
    platform::Saves().DeleteAll();
    platform::Preferences().DeleteAll();
    engine::Log::Error("Saves are deleted!");
}
