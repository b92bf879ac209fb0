// Keeps the game current: it asks the store for a newer version, lets it download, saves, and has it installed.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;
class UIPopup;

namespace Monetization::Scripts::InAppUpdates {

struct InAppUpdatesConfig {
    /// Game seconds from the start until the store is asked.
    float AutoCheckDelay = 5;
    Prefab<UIPopup> PopupPrefab;

    void Describe(engine::Fields& fields);
};

class IInAppUpdatesService {
public:
    virtual void Initialize(Callback onInitialized) = 0;
    /// Does nothing until an update has been downloaded.
    virtual void CompleteUpdate() = 0;

protected:
    ~IInAppUpdatesService() = default;
};

class InAppUpdatesService : public Component, public IInAppUpdatesService {
public:
    static inline Ref<InAppUpdatesService> Instance;

    InAppUpdatesConfig config;

    Event<> OnReady;

    bool IsReady() const { return isReady; }
    bool IsUpdateReady() const { return isUpdateReady; }
    /// Empty until it is first shown.
    Ref<UIPopup> Popup() const { return popup; }

    void Initialize(Callback onInitialized) override;
    void CompleteUpdate() override;

    void ShowPopup();
    void StartPopupSpawn(Callback onCompleted);
    void StopPopupSpawn() { popupSpawn.Stop(); }
    void StartCheckingAndDownloadingUpdate();
    void StopCheckingAndDownloadingUpdate() { check.Stop(); }

private:
    void OnWake() override { Instance = *this; }
    void OnStart() override { Initialize({}); }

    engine::Routine StartUp(Callback onInitialized);
    engine::Routine SpawnPopup(Callback onCompleted);
    engine::Routine CheckAndDownload();
    engine::Routine Complete();

    Ref<UIPopup> popup;
    engine::RoutineHandle popupSpawn;
    engine::RoutineHandle check;
    bool isReady = false;
    bool isUpdateReady = false;
};

/// Asks for the installation, once each time that it is enabled.
class InAppUpdateButtonClickHandler : public Component {
public:
    Ref<HyperCasualButton> button;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
};

}  // namespace Monetization::Scripts::InAppUpdates

using Monetization::Scripts::InAppUpdates::InAppUpdateButtonClickHandler;
using Monetization::Scripts::InAppUpdates::InAppUpdatesService;
