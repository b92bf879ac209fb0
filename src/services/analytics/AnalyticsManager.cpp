/*
 * Turns a game event into a provider's event and sends it. The event's name comes from the
 * mediator's config, the provider builds the object in CreateEvent, the parameters of that event
 * are set, and SendEvent adds the configured extra data before sending. The config is reached
 * through AnalyticsMediator::Instance, which must therefore be set before an event is sent.
 * BecomeReady opens the gate that SendEvent checks.
 */
#include "services/analytics/AnalyticsManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "foundation/text/TextExtensions.h"
#include "level/LevelController.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/application/CurrencyControllerMediator.h"
#include "services/crossapp/CrossAppAdsManager.h"

namespace {

// The reference points into the mediator's config, so it must not outlive a change there. An id
// without a record makes at() throw.
const AnalyticsEventConfig& RecordOf(AnalyticsEventId eventId) {
    return AnalyticsMediator::Instance->Config().configs.at(eventId);
}

std::string WithLocalSeparator(std::string number) {
    // With a decimal comma, 1.5 becomes 1,5; a number without a point, such as 3, comes back
    // unchanged.
    if (const auto point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, platform::CurrentLocale().decimalSeparator);
    }
    return number;
}

void AddBalances(const std::vector<CurrencyId>& currencyIds, IAnalyticsManager::IAnalyticsEvent& analyticsEvent) {
    for (const auto id : currencyIds) {
        const auto* currency = CurrencyControllerMediator::GetCurrency(id);
        if (!currency) throw std::out_of_range(engine::NameOf(id) + " has no balance");
        // The amount goes as text, even to a service that takes typed numbers.
        analyticsEvent.SetEventParameter("currency_" + TextExtensions::ToSnakeCase(engine::NameOf(id)),
                                         std::to_string(currency->Amount()));
    }
}

}  // namespace

std::string AnalyticsManager::ToText(float value) {
    return WithLocalSeparator(fmt::format("{0}", value));
}

std::string AnalyticsManager::ToText(double value) {
    return WithLocalSeparator(fmt::format("{0}", value));
}

void AnalyticsManager::BecomeReady(const Callback& onInitialized) {
    // Set before the callback runs, because the mediator's callback asks all providers, this one
    // included, whether they are ready.
    isReady = true;
    if (onInitialized) onInitialized();
}

void AnalyticsManager::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) {
    const auto event = CreateEvent(RecordOf(AnalyticsEventId::LevelProgression).Name);
    // Passed as a number, unlike current_level in the extra data, which is text.
    event->SetEventParameter("level_number", LevelController::Instance->CurrentLevel());
    event->SetEventParameter("level_progression_type", engine::NameOf(progressionType));
    event->SetEventParameter("level_type", engine::NameOf(levelType));
    SendEvent(AnalyticsEventId::LevelProgression, *event);
}

void AnalyticsManager::SendCrossAppAdEvent(CrossAppAdsEventType eventType) {
    const auto& crossApp = CrossAppAdsManager::Instance;
    const auto* ad = crossApp ? crossApp->CurrentCrossAppAd().get() : nullptr;
    // Without a manager or a current ad there is nothing to describe, so the call ends without an
    // event or a log entry.
    if (!ad) return;

    const auto event = CreateEvent(RecordOf(AnalyticsEventId::CrossAppAdEvent).Name);
    event->SetEventParameter("cross_app_ad_event_type", engine::NameOf(eventType));
    event->SetEventParameter("cross_app_ad_this_app_name", std::string(platform::ApplicationIdentifier));
    event->SetEventParameter("cross_app_ad_app_name", ad->Config().PackageName());
    event->SetEventParameter("cross_app_ad_skips", ad->Data().SkipsCount);
    event->SetEventParameter("cross_app_ad_redirects", ad->Data().RedirectsCount);
    SendEvent(AnalyticsEventId::CrossAppAdEvent, *event);
}

// For events with no parameters of their own. The temporary event lives until SendEvent has
// returned.
void AnalyticsManager::Send(AnalyticsEventId eventId) const {
    SendEvent(eventId, *CreateEvent(RecordOf(eventId).Name));
}

void AnalyticsManager::SendEvent(AnalyticsEventId eventId, ServiceEvent& analyticsEvent) const {
    if (!isReady) {
        engine::Log::Error("<color=red>Analytics event not sent: {0}. {1} is not initialized.</color>",
                           engine::NameOf(eventId), serviceName);
        return;
    }

    // Done after the readiness check, so a dropped event reads no level or balances. If it throws,
    // the event is not sent.
    SetAdditionalData(eventId, analyticsEvent);
    analyticsEvent.Send();
    engine::Log::Info("<color=cyan>Analytics event sent: {0}</color>", engine::NameOf(eventId));
}

void AnalyticsManager::SetAdditionalData(AnalyticsEventId eventId, IAnalyticsEvent& analyticsEvent) {
    using Category = AnalyticsConfig::EventAdditionalDataBlockCategory;
    // Blocks apply in config order, so a later block replaces a parameter that an earlier one set
    // under the same name.
    for (const auto& block : RecordOf(eventId).AdditionalData) {
        switch (block.Category) {
            case Category::Progression:
                // A Progression block with CurrentLevel off adds nothing.
                if (!block.CurrentLevel) break;
                analyticsEvent.SetEventParameter("current_level",
                                                 std::to_string(LevelController::Instance->CurrentLevel()));
                break;
            case Category::Currency: AddBalances(block.CurrencyIds, analyticsEvent); break;
            case Category::TimeFromStart:
                // The cast picks the float overload of ToText, so the time carries the local
                // decimal separator.
                analyticsEvent.SetEventParameter("time_from_game_start",
                                                 ToText(static_cast<float>(Time::UnscaledNow())));
                break;
            case Category::ABTest: throw std::logic_error("ABTest data is not implemented");
            default: throw std::out_of_range("Unknown category of additional data");
        }
    }
}
