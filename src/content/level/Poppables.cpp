/*
 * Turns the catalogue's models and one block of configured numbers into prefabs for everything
 * that pops. MakePoppables loads the numbers, makes the gifts and the box directly, then passes
 * each model to CatalogueEntry, which picks the component type, the pop effect and the reward. All
 * of them end in Template, whose lambda does the real building later, whenever an instance is
 * made. That lambda therefore works on copies of its inputs, except for the model, which it
 * reaches by reference.
 */
#include "content/level/Poppables.h"

#include "content/level/PopEffects.h"
#include "content/models/Catalogue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/math/Saturate.h"
#include "level/destroyables/Balloon.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/BoxDestroyable.h"
#include "level/destroyables/Candy.h"
#include "level/destroyables/Coin.h"
#include "level/destroyables/Gift.h"
#include "level/destroyables/MultiplierGift.h"

namespace content {
namespace {

struct Settings {
    /// Entry i of the catalogue pays firstReward + i * rewardIncrement.
    std::uint64_t firstReward = 30;
    std::uint64_t rewardIncrement = 2;
    float radius = 0.8f;
    float popDuration = 0.2f;
    float bombRadius = 3;
    /// Of a rocket's and a star's blast.
    float sweepRadius = 0.2f;
    float sweepDistance = 32;

    // A new setting needs a line here as well as a member.
    void Describe(engine::Fields& fields) {
        fields("firstReward", firstReward);
        fields("rewardIncrement", rewardIncrement);
        fields("radius", radius);
        fields("popDuration", popDuration);
        fields("bombRadius", bombRadius);
        fields("sweepRadius", sweepRadius);
        fields("sweepDistance", sweepDistance);
    }
};

struct Recipe {
    // A reference even in the copies that the prefabs keep, so the model has to outlive each
    // prefab made from it.
    const ObjectModel& look;
    Settings settings;
    // Stays 0 for the gifts and the box. Catalogue ids start at 1, so the two never clash.
    int id = 0;
    std::uint64_t reward = 0;
};

void AddUpgradeIcon(DestroyableUpgradeable& object, const engine::SpritePtr& picture) {
    auto& badge = object.Object().AddChild("Upgraded", {0.5f, 0.5f, -0.8f});
    // The badge starts switched off, and upgradeIcon points at the renderer on this child, not at
    // the child itself.
    badge.SetActive(false);
    object.upgradeIcon = badge.Add<engine::SpriteRenderer>(picture, Vector2(0.75f));
    object.upgradeIcon->facesCamera = true;
}

/// Hundreds are made for every refill, so the model and the collider sit on the one root object.
template <class T>
Prefab<Destroyable> Template(const Recipe& recipe, const Prefab<VisualEffect>& pop,
                             std::function<void(T&)> finish = {}) {
    // The sprite is looked up once, when the template is made, and shared by its instances.
    return Prefab<T>(recipe.look.name, [=, upgraded = engine::Sprite::Named("upgrade")](SceneObject& root) -> T& {
        auto& object = root.Add<T>();
        object.id = recipe.id;
        object.sprite = recipe.look.icon;
        object.reward = recipe.reward;
        object.popDuration = recipe.settings.popDuration;
        object.popPs = pop;
        object.model = root.Add<engine::MeshRenderer>(recipe.look.mesh, recipe.look.material);
        root.Add<engine::SphereCollider>(recipe.settings.radius);
        // Decided at compile time: a type without an upgrade icon drops the call, which would not
        // compile for it.
        if constexpr (std::derived_from<T, DestroyableUpgradeable>) AddUpgradeIcon(object, upgraded);
        // Runs last, so it can override what was set above. Calling an empty std::function would
        // throw, hence the test.
        if (finish) finish(object);
        return object;
    });
}

// The streaks are used up at once, but the description is kept as a bare pointer, so pass a string
// literal.
template <class T>
Prefab<Destroyable> SweepingBooster(const Recipe& recipe, const std::vector<float>& streaks, const char* description) {
    return Template<T>(recipe, StreakEffect(recipe.look.color, streaks), [=](T& booster) {
        booster.description = description;
        booster.radius = recipe.settings.sweepRadius;
        booster.distance = recipe.settings.sweepDistance;
    });
}

Prefab<Destroyable> CatalogueEntry(const ObjectModel& look, int index, const Settings& settings) {
    // With the default settings, index 4 gets the id 5 and a reward of 30 + 4 * 2 = 38.
    const Recipe paying{look, settings, index + 1,
                        SaturatedStep(settings.firstReward, settings.rewardIncrement, index)};
    // No reward is given, so boosters keep 0, though they still take up an index and an id.
    const Recipe booster{look, settings, index + 1};

    switch (look.kind) {
        case ObjectModel::Kind::Balloon: return Template<Balloon>(paying, ConfettiEffect(look.color));
        case ObjectModel::Kind::Coin: return Template<Coin>(paying, ConfettiEffect(look.color));
        // Measured from straight up, 90 and 270 are the two ways along a row. The star's four
        // angles are the arms of both diagonals.
        case ObjectModel::Kind::Rocket: return SweepingBooster<Rocket>(booster, {90, 270}, "POPS A WHOLE LINE");
        case ObjectModel::Kind::Star: return SweepingBooster<Star>(booster, {45, 135, 225, 315}, "POPS BOTH DIAGONALS");
        case ObjectModel::Kind::Bomb:
            return Template<Bomb>(booster, BlastEffect(), [radius = settings.bombRadius](Bomb& bomb) {
                bomb.description = "POPS EVERYTHING AROUND IT";
                bomb.radius = radius;
            });
        // Also catches any kind without a case of its own, so a new kind becomes a candy until it
        // gets one.
        default: return Template<Candy>(paying, ConfettiEffect(look.color));
    }
}

}  // namespace

Poppables MakePoppables(const engine::Config& config) {
    const auto settings = config.Load<Settings>("Destroyables");

    Poppables poppables{
        .gift = Template<Gift>({GiftModel(), settings}, PartyEffect()),
        .multiplierGift = Template<MultiplierGift>({MultiplierGiftModel(), settings}, PartyEffect()),
        .box = Template<BoxDestroyable>({CrateModel(), settings}, {}),
    };
    // The size before the push is the entry's index, so each model must add exactly one entry for
    // ids and positions to agree.
    for (const auto& look : CatalogueModels()) {
        const auto entry = CatalogueEntry(look, static_cast<int>(poppables.catalogue.size()), settings);
        poppables.catalogue.push_back(entry);
        // The same entry again, with the id and reward it has in the catalogue.
        if (look.kind == ObjectModel::Kind::Coin) poppables.coins.push_back(entry);
    }
    return poppables;
}

}  // namespace content
