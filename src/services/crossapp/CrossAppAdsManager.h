// Promotes the maker's other apps: downloads their list, keeps each app's counters of reveals, skips and store visits,
// chooses the app to promote next by those counters, and shows it in place of every N-th interstitial.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/time/Backoff.h"
#include "services/crossapp/CrossAppAd.h"
#include "services/crossapp/CrossAppAdsConfig.h"
#include "services/crossapp/CrossAppAdsData.h"
#include "services/crossapp/ICrossAppAdsManager.h"

enum class CrossAppAdsEventType : std::int32_t;

class CrossAppAdsManager : public Component, public ICrossAppAdsManager {
public:
    static constexpr auto DataKey = "CrossAppAds.Data";
    /// A list that names more apps than this is refused, like one that is too large.
    static constexpr std::size_t MaxApps = 1000;

    /// The top-level object of the downloaded list.
    struct CrossAppAdsConfigDto {
        std::vector<CrossAppAdConfig> crossAppConfigs;

        void Describe(engine::Fields& fields) { fields("crossAppConfigs", crossAppConfigs); }
    };

    static inline Ref<CrossAppAdsManager> Instance;

    CrossAppAdsConfig config;

    const CrossAppAdsConfig& Config() const { return config; }
    const CrossAppAdsDataRuntime& DataRuntime() const { return dataRuntime; }
    /// The list's record of this app itself; none when the list has none, and then no cross-app ad is shown.
    const std::optional<CrossAppAdConfig>& ThisCrossAppAdConfig() const { return thisCrossAppAdConfig; }

    void Initialize(Callback onInitialized) override;
    bool IsReady() const override { return isReady; }
    Ref<CrossAppAdsPopup> Popup() const override { return popup; }
    CrossAppAdsDataPersistent& DataPersistent() override { return dataPersistent; }
    const std::shared_ptr<CrossAppAd>& CurrentCrossAppAd() const override { return currentCrossAppAd; }
    void SetCurrentCrossAppAd(std::shared_ptr<CrossAppAd> ad) override { currentCrossAppAd = std::move(ad); }

    bool TryShowCurrentAd() override;
    void StartChoosingNewAd() override;
    void ShowCurrentAdNow() override;
    void ShowPopupWithCurrentAd();
    void ClearCurrentAd() { currentCrossAppAd.reset(); }

    void RegisterSkip() override;
    void RegisterReveal() override;
    void RegisterClick() override;

    void Save() const override;

    /// True for this app itself.
    bool IsAppInstalled(const CrossAppAdConfig& appAdConfig) const;

private:
    void OnWake() override { Initialize({}); }
    void OnFocusChanged(bool hasFocus) override;

    engine::Routine StartUp(Callback onInitialized);
    /// Until the list has come or has been refused; after a failure, less and less often.
    engine::Routine DownloadConfig();
    /// After a refusal, less and less often still.
    engine::Routine AskAgainForConfig();
    /// A body that does not give a list leaves the designers' list in use.
    engine::Routine ReadConfig(std::string json);
    /// Says so once.
    void Refuse(std::string_view reason);
    void FindThisCrossAppAdConfig();
    engine::Routine CreatePopup();

    engine::Routine ChooseNewAd();
    engine::Routine FilterDisabledOrInstalledCandidates();
    /// The choice that awaits it ends right after it.
    engine::Routine NoCandidatesWaitAndRestartAdSelection();
    engine::Routine FilterCandidatesByMaxImpressionAndRedirects();
    /// Sometimes promotes a candidate drawn at random, so that apps with poor counters are seen again.
    engine::Routine TryExecuteGreedyExploration();
    std::size_t CalculateBestCandidate();
    /// Waits for the ad's media.
    engine::Routine CreateAd(std::size_t candidateIndex);

    void Send(CrossAppAdsEventType eventType) const;

    CrossAppAdsDataPersistent dataPersistent;
    CrossAppAdsDataRuntime dataRuntime;
    Ref<CrossAppAdsPopup> popup;
    std::shared_ptr<CrossAppAd> currentCrossAppAd;
    std::optional<CrossAppAdConfig> thisCrossAppAdConfig;
    /// Those of the running choice.
    std::vector<CrossAppAdConfig> candidates;
    engine::RoutineHandle choice;
    /// Waits of real time between attempts at the list, from its first failure on.
    Backoff configRetry{config.InitialRetryDelay};
    /// Media refused for what they are; each list has its own.
    std::set<std::string> refusedMediaAddresses;
    bool isReady = false;
    bool isConfigRefused = false;
    bool hasServerList = false;
};
