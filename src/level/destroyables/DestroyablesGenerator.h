// A layout's catalogue of poppable objects: it decides what fills each slot, owns the rows and keeps the upgrades.
#pragma once

#include <map>
#include <vector>

#include "foundation/Vocabulary.h"

class Booster;
class Destroyable;
class Row;

class DestroyablesGenerator : public Component {
public:
    using Template = Prefab<Destroyable>;

    std::vector<Ref<Row>> rows;
    /// The gift.
    Template finishDestroyablePrefab;
    /// Entry i opens at level i + 1.
    std::vector<Template> destroyablePrefabs;
    std::vector<Template> finishDestroyableBonusLevelPrefabs;
    std::vector<Template> destroyableBonusLevelPrefabs;
    std::vector<Template> boxes;
    float boxChance = 0.0025f;
    float boosterChance = 0.0025f;

    void Load();
    void Save() const;
    void Initialize();

    void ShowRows();
    void HideRows();
    void Fill(int level, bool animate);
    void FillBonus(int level, bool animate);
    void Clear();
    /// Creates an object for a row or a step, upgraded when its kind is.
    Destroyable& Spawn(const Template& object, SceneObject& parent, Vector3 position) const;

    const std::vector<Template>& DestroyablePrefabs() const { return destroyablePrefabs; }
    /// The entry that opens at `level`, or none.
    Template GetDestroyablePrefab(int level) const;
    Template GetAnyOpenedDestroyablePrefab(int level) const;
    Template GetAnyOpenedBonusDestroyablePrefab(int level) const;
    Template GetRandomOpenDestroyablePrefab(int level) const;
    /// None while no booster is open.
    Template GetRandomOpenedBoosterPrefab(int level) const;
    Template GetFinishDestroyablePrefab() const { return finishDestroyablePrefab; }
    Template GetBonusFinishDestroyablePrefab() const;
    Template RandomBox() const;
    float BoxChance() const;
    float BoosterChance() const;

    /// False for an id outside the catalogue.
    bool IsItemUpgraded(int id) const;
    bool AreAllOpenedItemsUpgraded() const;
    void UpgradeItem(int id);
    void UpgradeAllItems();

    /// Stands in every fill until any booster pops.
    const Template& ForcedDestroyable() const { return forcedDestroyable; }
    void SetDestroyablePrefabToForcefullySpawnAtNextFill(const Template& object) { forcedDestroyable = object; }
    void RemoveForcedDestroyable() { forcedDestroyable = {}; }
    void BoosterOnPop(Booster&) { RemoveForcedDestroyable(); }

private:
    /// By opening level.
    using Catalogue = std::map<int, Template>;

    void OnEnable() override;
    void OnDisable() override;

    void MarkUpgraded(int id);

    Catalogue allRegularDestroyablePrefabs;
    Catalogue allBoostersPrefabs;
    std::vector<int> upgradedItemsIds;
    std::map<int, bool> upgradedItemsIdsBackingDictionary;
    Template forcedDestroyable;
};
