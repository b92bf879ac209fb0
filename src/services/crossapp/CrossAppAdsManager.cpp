#include "services/crossapp/CrossAppAdsManager.h"

#include <cmath>
#include <future>
#include <limits>
#include <thread>

#include "engine/Log.h"
#include "engine/math/Random.h"
#include "foundation/math/Saturate.h"
#include "platform/Device.h"
#include "platform/Store.h"
#include "services/ads/LevelPlayManager.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/application/ApplicationExtensions.h"
#include "services/crossapp/CrossAppAdsPopup.h"
#include "ui/windows/UI.h"

namespace {

// A list up to this long is read well within a frame.
constexpr std::size_t ReadAtOnceBytes = 64 << 10;

void Increment(std::int32_t& count) {
    count = Saturate<std::int32_t>(count + 1.0);
}

/// Earlier places in the list, few reveals without a store visit, and store visits all raise the score.
float Score(std::size_t index, const CrossAppAdDataPersistent& data) {
    const auto reveals = static_cast<float>(std::max(data.RevealsCount, 0));
    const auto redirects = static_cast<float>(std::clamp(data.RedirectsCount, 0, std::max(data.RevealsCount, 0)));
    return (1.0f / (0.35f * static_cast<float>(index) + 1.0f)) * ((redirects + 1.0f) / (reveals + 2.0f)) *
           (1.0f / (0.25f * (reveals - redirects) + 1.0f));
}

}  // namespace

void CrossAppAdsManager::Initialize(Callback onInitialized) {
    StartRoutine(StartUp(std::move(onInitialized)));
}

engine::Routine CrossAppAdsManager::StartUp(Callback onInitialized) {
    Instance = *this;
    dataRuntime = {};
    // Records are never removed, but one run names at most the designers' apps and the server's.
    dataPersistent = platform::Saves().Get<CrossAppAdsDataPersistent>(DataKey, {}, 2 * MaxApps);
    configRetry = Backoff(config.InitialRetryDelay);

    co_await engine::Seconds(config.InitializationDelay);
    co_await DownloadConfig();
    // A refused list leaves the designers' list in use until one comes that can be used.
    if (!dataRuntime.IsConfigDownloaded) StartRoutine(AskAgainForConfig());
    co_await CreatePopup();

    FindThisCrossAppAdConfig();
    StartChoosingNewAd();
    isReady = true;
    if (onInitialized) onInitialized();
}

void CrossAppAdsManager::FindThisCrossAppAdConfig() {
    const auto& apps = config.crossAppConfigs;
    const auto own = std::ranges::find(apps, platform::ApplicationIdentifier, &CrossAppAdConfig::packageName);
    thisCrossAppAdConfig.reset();
    if (own != apps.end()) thisCrossAppAdConfig = *own;
}

engine::Routine CrossAppAdsManager::DownloadConfig() {
    while (!dataRuntime.IsConfigDownloaded) {
        while (ApplicationExtensions::HasNoInternetConnection()) co_await engine::RealSeconds(config.InitialRetryDelay);

        const auto request = platform::Http().Get(config.ConfigURL);
        while (!request.IsDone()) co_await engine::NextFrame();
        if (request.Succeeded()) {
            engine::Log::Info("Loaded config successfully.");
            co_await ReadConfig(request.Text());
            if (!dataRuntime.IsConfigDownloaded) co_return;
        } else if (request.IsTooLarge()) {
            Refuse("it is larger than the most that is taken");
            co_return;
        } else {
            // A server that is down, a redirect that leads nowhere: the same answer is likely for a while.
            const bool isFirst = !configRetry.HasFailed();
            const float delay = configRetry.NextDelay();
            if (isFirst) {
                engine::Log::Info(
                    "Failed to load config. Keep trying. {}; asked again in {} s, then less and less often",
                    request.Error(), delay);
            }
            co_await engine::RealSeconds(delay);
        }
    }
}

engine::Routine CrossAppAdsManager::AskAgainForConfig() {
    // The waits go on from those of the failures before, so that a list that is always too large is not fetched again
    // and again.
    while (!dataRuntime.IsConfigDownloaded) {
        co_await engine::RealSeconds(configRetry.NextDelay());
        co_await DownloadConfig();
    }
    // A list that could not be parsed leaves the designers' list, and the choice, as they are.
    if (!hasServerList) co_return;
    // The list's apps take part from the next choice on; an open popup makes one when it closes.
    FindThisCrossAppAdConfig();
    if (isReady && !(popup && popup->IsOpen())) StartChoosingNewAd();
}

void CrossAppAdsManager::Refuse(std::string_view reason) {
    if (std::exchange(isConfigRefused, true)) return;
    engine::Log::Warning(
        "Refused the list of promoted apps: {}. The designers' list is used until a list that can be "
        "used comes.",
        reason);
}

namespace {

/// None for a list that names too many apps to promote.
std::optional<CrossAppAdsManager::CrossAppAdsConfigDto> ReadList(const std::string& json, const std::stop_token& stop) {
    const auto value = engine::Value::Parse(json, stop);
    if (const auto* apps = value.Find("crossAppConfigs")) {
        const auto* list = std::get_if<engine::Value::List>(&apps->data);
        if (list && list->size() > CrossAppAdsManager::MaxApps) return std::nullopt;
    }
    CrossAppAdsManager::CrossAppAdsConfigDto dto;
    engine::Decode(value, dto);
    return dto;
}

}  // namespace

engine::Routine CrossAppAdsManager::ReadConfig(std::string json) {
    // A long list on a thread of its own, so that it holds up no frame; stopping the routine stops the reading.
    std::promise<std::optional<CrossAppAdsConfigDto>> promise;
    auto result = promise.get_future();
    auto read = [&json, promise = std::move(promise)](const std::stop_token& stop) mutable {
        try {
            promise.set_value(ReadList(json, stop));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    };
    std::jthread reader;
    if (json.size() <= ReadAtOnceBytes) {
        read(std::stop_token{});
    } else {
        reader = std::jthread(std::move(read));
    }
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame();

    std::optional<CrossAppAdsConfigDto> dto;
    try {
        dto = result.get();
    } catch (const engine::DataError& error) {
        // Said in one line, as a server's answer that cannot be used is no fault of the game's.
        engine::Log::Failure("Failed to parse CrossAppAdsConfig JSON: {}", error.what());
        dataRuntime.IsConfigDownloaded = true;
        co_return;
    }
    if (!dto) {
        Refuse(fmt::format("it names more than {} apps", MaxApps));
        co_return;
    }
    config.crossAppConfigs = std::move(dto->crossAppConfigs);
    refusedMediaAddresses.clear();
    hasServerList = true;
    dataRuntime.IsConfigDownloaded = true;
}

engine::Routine CrossAppAdsManager::CreatePopup() {
    while (!UI::Instance) co_await engine::NextFrame();

    popup = config.CrossAppAdsPopupPrefab.Instantiate(UI::Instance->Content());
    popup->Initialize([this] { OnAdClosed.Raise(); });
    co_await engine::NextFrame();
}

bool CrossAppAdsManager::TryShowCurrentAd() {
    if (!currentCrossAppAd || !currentCrossAppAd->IsReady() || !thisCrossAppAdConfig || !popup) return false;

    const std::int64_t every = thisCrossAppAdConfig->showCrossAdEachNthInterstitial;
    const auto& ads = LevelPlayManager::Instance;
    const std::int64_t shown = (ads ? ads->GetAdsData().InterstitialDisplayCount : 0) +
                               std::int64_t{dataPersistent.CrossAppAdsInterstitialDisplayCount};
    if (every == 0 ? shown != 0 : shown % every != 0) return false;

    ShowCurrentAdNow();
    return true;
}

void CrossAppAdsManager::ShowCurrentAdNow() {
    if (!popup || !currentCrossAppAd) return;

    Increment(dataPersistent.CrossAppAdsInterstitialDisplayCount);
    popup->Show();
    Send(CrossAppAdsEventType::ShowHidden);
}

void CrossAppAdsManager::ShowPopupWithCurrentAd() {
    if (popup) popup->Show();
}

void CrossAppAdsManager::StartChoosingNewAd() {
    choice.Stop();
    choice = StartRoutine(ChooseNewAd());
}

engine::Routine CrossAppAdsManager::ChooseNewAd() {
    currentCrossAppAd.reset();
    candidates = config.crossAppConfigs;

    co_await FilterDisabledOrInstalledCandidates();
    if (candidates.empty()) {
        co_await NoCandidatesWaitAndRestartAdSelection();
        co_return;
    }
    co_await engine::NextFrame();

    co_await FilterCandidatesByMaxImpressionAndRedirects();
    if (candidates.empty()) {
        co_await NoCandidatesWaitAndRestartAdSelection();
        co_return;
    }
    co_await engine::NextFrame();

    co_await TryExecuteGreedyExploration();
    // An exploration stands as the choice.
    if (currentCrossAppAd) co_return;

    co_await CreateAd(CalculateBestCandidate());
}

engine::Routine CrossAppAdsManager::FilterDisabledOrInstalledCandidates() {
    for (auto index = candidates.size(); index-- > 0;) {
        const auto& candidate = candidates[index];
        if (!candidate.areCrossAppAdsEnabled || IsAppInstalled(candidate)) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CrossAppAdsManager::NoCandidatesWaitAndRestartAdSelection() {
    // On real time, so that an app uninstalled meanwhile comes back even while the game stands.
    co_await engine::RealSeconds(config.NoCandidatesDelay);
    StartChoosingNewAd();
}

engine::Routine CrossAppAdsManager::FilterCandidatesByMaxImpressionAndRedirects() {
    std::erase_if(candidates, [this](const CrossAppAdConfig& candidate) {
        const auto& data = dataPersistent.GetData(candidate.packageName);
        return data.RevealsCount > config.MaxImpressionsPerAdWithNoClicks && data.RedirectsCount == 0;
    });
    co_await engine::NextFrame();
}

engine::Routine CrossAppAdsManager::TryExecuteGreedyExploration() {
    if (engine::Random::Value() < config.GreedyExplorationChance * 0.01f) {
        co_await CreateAd(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size()))));
    } else {
        co_await engine::NextFrame();
    }
}

std::size_t CrossAppAdsManager::CalculateBestCandidate() {
    std::size_t best = 0;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        // An earlier candidate keeps a tie.
        if (const float score = Score(index, dataPersistent.GetData(candidates[index].packageName));
            score > bestScore) {
            best = index;
            bestScore = score;
        }
    }
    return best;
}

engine::Routine CrossAppAdsManager::CreateAd(std::size_t candidateIndex) {
    const auto& candidate = candidates.at(candidateIndex);
    // Held here as well, so that the ad outlives its download even when it is replaced meanwhile.
    const auto ad =
        std::make_shared<CrossAppAd>(candidate, dataPersistent.GetData(candidate.packageName), refusedMediaAddresses);
    currentCrossAppAd = ad;
    co_await ad->DownloadData();
}

void CrossAppAdsManager::RegisterSkip() {
    if (!currentCrossAppAd) return;

    Increment(currentCrossAppAd->Data().SkipsCount);
    const bool isRevealed = popup && popup->IsRevealed();
    Send(isRevealed ? CrossAppAdsEventType::SkipRevealed : CrossAppAdsEventType::SkipHidden);
}

void CrossAppAdsManager::RegisterReveal() {
    if (!currentCrossAppAd) return;

    Increment(currentCrossAppAd->Data().RevealsCount);
    Send(CrossAppAdsEventType::Reveal);
}

void CrossAppAdsManager::RegisterClick() {
    if (!currentCrossAppAd) return;

    Increment(currentCrossAppAd->Data().RedirectsCount);
    Send(CrossAppAdsEventType::Click);
}

void CrossAppAdsManager::Send(CrossAppAdsEventType eventType) const {
    if (AnalyticsMediator::Instance) AnalyticsMediator::Instance->SendCrossAppAdEvent(eventType);
}

void CrossAppAdsManager::Save() const {
    platform::Saves().Set(DataKey, dataPersistent);
}

void CrossAppAdsManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) Save();
}

bool CrossAppAdsManager::IsAppInstalled(const CrossAppAdConfig& appAdConfig) const {
    return appAdConfig.packageName == platform::ApplicationIdentifier ||
           ApplicationExtensions::IsAppInstalled(appAdConfig.packageName);
}
