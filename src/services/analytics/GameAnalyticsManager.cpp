/*
 * Sends progression events straight to the service and splits other events into one design event
 * per parameter. For those, the base class fills a GAEvent, which sorts the values by type and
 * sends them as colon-separated text. On an iPhone the service starts after the answer to the
 * tracking request, elsewhere at once; both ways end in OnInitialized, which calls the stored
 * callback.
 */
#include "services/analytics/GameAnalyticsManager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "level/LevelController.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

namespace {

using Status = platform::ProgressionAnalyticsService::Status;

Status StatusOf(AnalyticsConfig::EventProgressionType progressionType) {
    switch (progressionType) {
        case AnalyticsConfig::EventProgressionType::Start: return Status::Start;
        case AnalyticsConfig::EventProgressionType::Complete: return Status::Complete;
        case AnalyticsConfig::EventProgressionType::Fail: return Status::Fail;
        // Skip, Pause, Continue and Restart end here along with Undefined, so the service cannot
        // tell them apart.
        default: return Status::Undefined;
    }
}

}  // namespace

// Holds one list per value type. An event without parameters produces no design event.
class GameAnalyticsManager::GAEvent : public ServiceEvent {
public:
    explicit GAEvent(const std::string& name) : Name(name) {}

    void SetEventParameter(const std::string& key, bool value) override { Set(Booleans, key, value); }
    void SetEventParameter(const std::string& key, const std::string& value) override { Set(Strings, key, value); }
    void SetEventParameter(const std::string& key, float value) override { Set(Floats, key, value); }
    // Doubles share the list of floats and keep about seven significant digits.
    void SetEventParameter(const std::string& key, double value) override { Set(Floats, key, float(value)); }
    void SetEventParameter(const std::string& key, std::int32_t value) override { Set(Integers, key, value); }
    void SetEventParameter(const std::string& key, std::int64_t value) override { Set(Integers, key, value); }

    // The order goes by type: a cross-app ad event sends its three texts first, then its skips and
    // redirects.
    void Send() const override {
        SendEach(Strings);
        SendEach(Integers);
        SendEach(Booleans);
        SendEach(Floats);
    }

private:
    /// In the order in which the keys were first set.
    template <class T>
    using Parameters = std::vector<std::pair<std::string, T>>;

    // std::type_identity_t keeps the value out of deduction, so T comes from the list alone and a
    // std::int32_t widens to std::int64_t.
    template <class T>
    static void Set(Parameters<T>& parameters, const std::string& key, const std::type_identity_t<T>& value) {
        const auto found = std::ranges::find(parameters, key, &std::pair<std::string, T>::first);
        if (found == parameters.end()) {
            parameters.emplace_back(key, value);
        } else {
            // Overwrites in place, so the key keeps its first position.
            found->second = value;
        }
    }

    template <class T>
    void SendEach(const Parameters<T>& parameters) const {
        for (const auto& [key, value] : parameters) {
            // An event named boss with current_level 12 goes out as boss:current_level:12.
            platform::ProgressionAnalytics().SendDesignEvent(fmt::format("{0}:{1}:{2}", Name, key, ToText(value)));
        }
    }

    std::string Name;
    Parameters<std::string> Strings;
    Parameters<std::int64_t> Integers;
    Parameters<bool> Booleans;
    Parameters<float> Floats;
};

std::unique_ptr<AnalyticsManager::ServiceEvent> GameAnalyticsManager::CreateEvent(const std::string& name) const {
    return std::make_unique<GAEvent>(name);
}

void GameAnalyticsManager::Initialize(Callback onInitialized) {
    // Stored because OnInitialized, which may run later from the answer, takes no arguments.
    onInitializeAction = std::move(onInitialized);
    if (platform::Device().System() != platform::OperatingSystem::IPhone) return OnInitialized();

    platform::ProgressionAnalytics().RequestTrackingAuthorization([provider = Ref(*this)](auto /*answer*/) {
        // The provider may be gone by the time the answer comes, so the reference is tested first.
        if (provider) provider->OnInitialized();
    });
}

void GameAnalyticsManager::OnInitialized() {
    platform::ProgressionAnalytics().Initialize();
    BecomeReady(onInitializeAction);
}

// Bypasses CreateEvent and SendEvent, so the name in the config plays no part. A Fail on boss
// level 5 goes as Status::Fail, the text 5 and the name of Boss.
void GameAnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) {
    const auto level = std::to_string(LevelController::Instance->CurrentLevel());
    platform::ProgressionAnalytics().SendProgressionEvent(StatusOf(progressionType), level, engine::NameOf(levelType));
}
