// The wallet: the player's gold and gems, the gold gathered during a round, and the rewards of a completed level.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/Vocabulary.h"
#include "foundation/currency/Currency.h"

class CurrenciesConfig;

class CurrencyController : public Component {
public:
    static inline Ref<CurrencyController> Instance;

    std::shared_ptr<const CurrenciesConfig> config;
    /// Both ranges include x and exclude y.
    Vector2Int levelReward{30, 50};
    Vector2Int adRewardMultiplier{2, 10};
    std::uint64_t advertisementReward = 300;

    /// A reward was paid into the wallet.
    Event<> OnReward;

    void Describe(engine::Fields& fields);

    Currency& Gold() { return gold; }
    Currency& Gems() { return gems; }
    const CurrenciesConfig& Config() const { return *config; }
    std::uint64_t AdvertisementReward() const { return advertisementReward; }
    std::uint64_t IncomeMultiplier() const { return incomeMultiplier; }

    std::uint64_t LevelGoldReward() const { return levelGoldReward; }
    /// What AddLevelReward pays in gold, and the window shows.
    std::uint64_t LevelGoldReward(std::uint64_t multiplier) const;
    void SetLevelGoldReward(std::uint64_t amount) { levelGoldReward = amount; }
    std::uint64_t LevelRewardGems() const { return levelRewardGems; }
    void SetLevelRewardGems(std::uint64_t amount) { levelRewardGems = amount; }
    std::uint64_t AdRewardMultiplier() const { return drawnAdMultiplier; }
    void SetAdRewardMultiplier(std::uint64_t multiplier) { drawnAdMultiplier = multiplier; }
    std::uint64_t CollectedGoldPerRound() const { return collectedGoldPerRound; }
    void SetCollectedGoldPerRound(std::uint64_t amount) { collectedGoldPerRound = amount; }

    void Load();
    void Save() const;
    void SaveGold() const;
    void SaveGems() const;

    void AddCollectedGold(std::uint64_t amount);
    /// Pays the round's gold, shared among the holes or paths that took part. With none, nothing is paid.
    void ReceiveCollectedGold(std::uint64_t divider = 1);

    void GenerateLevelReward(std::uint64_t multiplier);
    void GenerateAdRewardMultiplier();
    void GenerateAdRewardMultiplier(float maxMultiplier);
    void GenerateLevelRewardGems();
    void GenerateCustomLevelRewardGems(std::uint64_t amount) { levelRewardGems = amount; }

    /// Only the gold is multiplied.
    void AddLevelReward(std::uint64_t multiplier);
    void AddLevelGemsReward(std::uint64_t multiplier);
    void AddLevelWithAdReward();
    void GetAdvertisementReward(std::uint64_t multiplier);
    void AddCustomReward(std::uint64_t amount);

private:
    void OnWake() override;

    Currency gold{CurrencyId::Bills, 0};
    Currency gems{CurrencyId::Gems, 0};
    std::uint64_t levelGoldReward = 0;
    std::uint64_t levelRewardGems = 0;
    std::uint64_t drawnAdMultiplier = 0;
    std::uint64_t collectedGoldPerRound = 0;
    std::uint64_t incomeMultiplier = 1;
};
