/*
 * Keeps the gold and gems balances, loads them on waking and pays out rewards. A reward is drawn
 * first and paid later: the Generate methods store amounts and factors, and the Add methods read
 * them, so generating has to come first. Products saturate instead of wrapping round. The paying
 * methods do not call Save themselves.
 */
#include "level/CurrencyController.h"

#include "engine/math/Random.h"
#include "foundation/math/Saturate.h"
#include "platform/Store.h"

namespace {

constexpr auto GoldKey = "GoldAmount";
constexpr auto GemsKey = "GemsAmount";
constexpr auto IncomeMultiplierKey = "IncomeMultiplier";

constexpr std::uint64_t StartingGold = 50;
constexpr std::uint64_t BossLevelGems = 5;

}  // namespace

void CurrencyController::Describe(engine::Fields& fields) {
    fields("levelReward", levelReward);
    fields("advertisementReward", advertisementReward);
    fields("adRewardMultiplier", adRewardMultiplier);
    // The draws from these ranges are turned into unsigned numbers, where a negative one converted
    // directly would become huge.
    fields.Require(levelReward.x >= 0 && levelReward.y >= 0, "levelReward", "must not be negative");
    fields.Require(adRewardMultiplier.x >= 0 && adRewardMultiplier.y >= 0, "adRewardMultiplier",
                   "must not be negative");
}

void CurrencyController::OnWake() {
    Instance = *this;
    Load();
}

void CurrencyController::Load() {
    // Without a save the player has 50 gold, no gems and an income multiplier of 1.
    gold.Set(platform::Saves().Get(GoldKey, StartingGold));
    gems.Set(platform::Saves().Get<std::uint64_t>(GemsKey, 0));
    incomeMultiplier = platform::Saves().Get<std::uint64_t>(IncomeMultiplierKey, 1);
}

void CurrencyController::Save() const {
    SaveGold();
    SaveGems();
    platform::Saves().Set(IncomeMultiplierKey, incomeMultiplier);
}

void CurrencyController::SaveGold() const {
    platform::Saves().Set(GoldKey, gold.Amount());
}

void CurrencyController::SaveGems() const {
    platform::Saves().Set(GemsKey, gems.Amount());
}

std::uint64_t CurrencyController::LevelGoldReward(std::uint64_t multiplier) const {
    // Comes on top of the multiplier already in the stored reward: a draw of 10 generated with 2
    // is stored as 20, and asking with 3 gives 60.
    return SaturatedProduct(multiplier, levelGoldReward);
}

void CurrencyController::AddCollectedGold(std::uint64_t amount) {
    collectedGoldPerRound = SaturatedSum(collectedGoldPerRound, amount);
}

void CurrencyController::ReceiveCollectedGold(std::uint64_t divider) {
    // A divider of 0 pays nothing instead of dividing by zero. The division drops its remainder,
    // so 100 collected with a divider of 3 pays 33, and the tally starts again from 0.
    collectedGoldPerRound = divider == 0 ? 0 : collectedGoldPerRound / divider;
    gold.Add(collectedGoldPerRound);
    collectedGoldPerRound = 0;
}

void CurrencyController::GenerateLevelReward(std::uint64_t multiplier) {
    levelGoldReward =
        SaturatedProduct(multiplier, static_cast<std::uint64_t>(engine::Random::Range(levelReward.x, levelReward.y)));
}

void CurrencyController::GenerateAdRewardMultiplier() {
    drawnAdMultiplier = engine::Random::Range(adRewardMultiplier.x, adRewardMultiplier.y);
}

void CurrencyController::GenerateAdRewardMultiplier(float maxMultiplier) {
    const Vector2 range = adRewardMultiplier;
    // Only the upper bound is stretched: a range of 2 to 5 with a maxMultiplier of 2 draws between
    // 2 and 10.
    drawnAdMultiplier = Saturate<std::uint64_t>(engine::Random::Range(range.x, range.y * maxMultiplier));
}

void CurrencyController::GenerateLevelRewardGems() {
    levelRewardGems = BossLevelGems;
}

void CurrencyController::AddLevelReward(std::uint64_t multiplier) {
    gold.Add(LevelGoldReward(multiplier));
    gems.Add(levelRewardGems);
    // Raised once both balances have changed, so listeners find the whole reward in place.
    OnReward.Raise();
}

void CurrencyController::AddLevelGemsReward(std::uint64_t multiplier) {
    gems.Add(LevelGoldReward(multiplier));
    OnReward.Raise();
}

void CurrencyController::AddLevelWithAdReward() {
    // With a level reward of 40 and a drawn factor of 3, this pays 120 gold.
    AddCustomReward(LevelGoldReward(drawnAdMultiplier));
}

void CurrencyController::GetAdvertisementReward(std::uint64_t multiplier) {
    AddCustomReward(SaturatedProduct(multiplier, advertisementReward));
}

void CurrencyController::AddCustomReward(std::uint64_t amount) {
    gold.Add(amount);
    OnReward.Raise();
}
