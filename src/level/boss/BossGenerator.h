// Creates the bosses, one after the other, at the boss points of the layout in play.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Boss;

class BossGenerator : public Component {
public:
    /// The id of an explosion's tweens.
    static constexpr auto BossFightKey = "BossFight";

    static inline Ref<BossGenerator> Instance;

    /// In the order in which they are fought.
    std::vector<Prefab<Boss>> bossPrefabs;

    /// Empty outside boss levels.
    const Ref<Boss>& CurrentBoss() const { return currentBoss; }

    void Load();
    void Save() const;
    void SpawnNextBoss();
    void DestroyCurrentBoss();
    void IncrementCounter();
    void BreakExplosion();
    /// Blows the boss up without a fight, and completes the level.
    void AutoKillCurrentBoss();

private:
    void OnWake() override;

    int Wrapped(int index) const;
    engine::Routine Kill(Ref<Boss> boss);

    Ref<Boss> currentBoss;
    int currentBossIndex = 0;
};
