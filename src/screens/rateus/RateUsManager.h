// Asks for a rating over the level-complete window. A dismissal postpones the question, and any rating ends it.
#pragma once

#include "foundation/Vocabulary.h"
#include "services/ads/AdsConfig.h"

class RateUsPopup;

namespace platform {
struct StoreResult;
}

struct RateUsConfig {
    bool IsRateUsEnabled = true;
    Prefab<RateUsPopup> PopupPrefab;
    /// Opened when the store's review flow fails.
    PlatformKey StoreURL;
    int ShowAfterLevelCompleted = 2;
    int RepeatShowAfterLevels = 10;

    void Describe(engine::Fields& fields);
};

class IRateUsManager {
public:
    virtual bool IsReady() const = 0;
    /// From 1 to 5 stars; -1 before any choice.
    virtual int Rating() const = 0;
    virtual void SetRating(int stars) = 0;
    /// None while the prompt is disabled.
    virtual Ref<RateUsPopup> Popup() const = 0;

    virtual void Initialize(Callback onInitialized) = 0;
    /// Records that a rating was sent. Only a good one leads to the store.
    virtual void TryInvokeStoreReview() = 0;

protected:
    ~IRateUsManager() = default;
};

class RateUsManager : public Component, public IRateUsManager {
public:
    static constexpr auto IsRatedKey = "RateUs.IsRated";
    static constexpr auto NextEligibleLevelKey = "RateUs.NextEligibleLevel";

    static inline Ref<RateUsManager> Instance;

    RateUsConfig Config;

    Event<> OnReady;

    bool IsReady() const override { return isReady; }
    bool IsRated() const { return isRated; }
    int Rating() const override { return rating; }
    void SetRating(int stars) override { rating = stars; }
    Ref<RateUsPopup> Popup() const override { return popup; }

    void Initialize(Callback onInitialized) override;
    void TryInvokeStoreReview() override;
    void TryShowPopup();
    void OnPopupClosed();
    void OpenStoreURL() const;

    void StartShowingDetection();
    void StopShowingDetection() { showingDetection.Stop(); }

private:
    void OnWake() override { Initialize({}); }

    engine::Routine StartUp(Callback onInitialized);
    engine::Routine WatchCompletedWindow();
    engine::Routine Review();
    bool FallBackIfFailed(const platform::StoreResult& result) const;
    void Load();
    void Save() const;

    Ref<RateUsPopup> popup;
    engine::RoutineHandle showingDetection;
    engine::RoutineHandle googlePlayReview;
    int nextEligibleLevel = 0;
    int rating = -1;
    bool isRated = false;
    bool isReady = false;
};
