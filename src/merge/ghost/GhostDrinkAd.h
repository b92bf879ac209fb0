// A see-through drink that takes up a cell for a few seconds, and becomes real if the player watches its video.
#pragma once

#include "merge/items/Item.h"

class HyperCasualButtonRewardedVideo;

class GhostDrinkAd : public Item {
public:
    /// Carries the ring and the button.
    Ref<SceneObject> canvas;
    Ref<engine::Image> cooldownFill;
    Ref<HyperCasualButtonRewardedVideo> videoButton;
    engine::MaterialPtr ghostMaterial;
    /// Seconds until the ghost goes.
    float cooldownDuration = 8;

    bool IsCoolingDown() const { return isCoolingDown; }
    /// Of the drink on offer. The ghost's own level stays 1.
    int DrinkLevel() const { return drinkLevel; }
    /// Kept for a video flow that tracks its own start; nothing sets it yet.
    bool IsVideoStarted() const { return isVideoStarted; }

    using Item::Initialize;
    void Initialize(int offeredLevel, Cell& freeCell, MergeSystem& board);
    void PrepareDrink();
    /// Keeps the button of a ghost on the right of the board inside the screen.
    void UpdateCanvasPosition();
    void UpdateFill();

    void Reveal();
    /// Hands the cell over to the drink.
    void ShowDrink();

    void StartCooldown() { isCoolingDown = true; }
    void StopCooldown() { isCoolingDown = false; }
    void RestartCooldown();
    void OnCooledDown() { Destruct(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override { UpdateFill(); }
    void OnDisable() override;
    void OnDestroy() override;

    void PauseForVideo();

    float currentCooldown = 0;
    Ref<Item> actualDrink;
    Ref<MergeSystem> mergeSystem;
    bool isCoolingDown = false;
    int drinkLevel = 0;
    bool isVideoStarted = false;
};
