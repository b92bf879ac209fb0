// What the game asks of whoever manages the maker's own ads for its other apps.
#pragma once

#include <memory>

#include "foundation/Vocabulary.h"

class CrossAppAd;
class CrossAppAdsPopup;
struct CrossAppAdsDataPersistent;

class ICrossAppAdsManager {
public:
    /// When the popup hides.
    Event<> OnAdClosed;

    virtual void Initialize(Callback onInitialized) = 0;
    /// The list has come and the popup exists.
    virtual bool IsReady() const = 0;
    virtual Ref<CrossAppAdsPopup> Popup() const = 0;
    virtual CrossAppAdsDataPersistent& DataPersistent() = 0;
    /// The app to promote next, or none.
    virtual const std::shared_ptr<CrossAppAd>& CurrentCrossAppAd() const = 0;
    virtual void SetCurrentCrossAppAd(std::shared_ptr<CrossAppAd> ad) = 0;

    /// Shows the popup in place of an interstitial when one is due and the current ad is ready.
    virtual bool TryShowCurrentAd() = 0;
    /// Stops the running choice, and starts another.
    virtual void StartChoosingNewAd() = 0;
    virtual void ShowCurrentAdNow() = 0;

    // These count for the current ad, and do nothing without one.
    virtual void RegisterSkip() = 0;
    virtual void RegisterReveal() = 0;
    virtual void RegisterClick() = 0;

    virtual void Save() const = 0;

protected:
    ~ICrossAppAdsManager() = default;
};
