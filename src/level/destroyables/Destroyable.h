// Base of everything that a foam's head, a stairs bottle or a booster's blast can pop.
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"
#include "foundation/math/Saturate.h"

class VisualEffect;

class Destroyable : public Component, public engine::TriggerListener {
public:
    enum class PoppedByType { Foam, Bottle };

    /// In the catalogue; upgrades are kept by it.
    int id = 0;
    engine::SpritePtr sprite;
    std::uint64_t reward = 0;
    /// Of the pop and of the appearance.
    float popDuration = 0.2f;
    Ref<engine::MeshRenderer> model;
    /// A template, because thousands of objects stand and few are ever popped.
    Prefab<VisualEffect> popPs;

    int Id() const { return id; }
    const engine::SpritePtr& Sprite() const { return sprite; }
    std::uint64_t Reward() const { return reward; }
    /// What it pays once upgraded.
    std::uint64_t UpgradedReward() const { return SaturatedProduct(reward, std::uint64_t{2}); }
    engine::MeshRenderer& Model() const { return *model; }
    bool IsPopped() const { return isPopped; }

    /// In the main camera's view, or nearly.
    static bool IsWorthAnimatingAt(Vector3 position);

    void Show();
    void Hide();
    /// Does nothing the second time.
    virtual void Pop() = 0;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    /// After a pop by contact, but not after one by a blast.
    virtual void OnPopped() {}

    void MarkPopped();
    /// Rises and flattens, then leaves its pop effect behind and is destroyed.
    void Squash(float rise = 1);
    /// How candies and coins pop: the reward is doubled by an upgrade, and a bottle squashes them where they stand.
    void SquashAndPay();
    void Pay(std::uint64_t amount, PoppedByType textStyle) const;
    /// In the catalogue of the layout in play.
    bool IsUpgraded() const;

private:
    void Burst();

    bool isPopped = false;
    PoppedByType poppedBy = PoppedByType::Foam;
};
