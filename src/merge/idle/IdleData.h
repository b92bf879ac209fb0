// The curves of a levelled upgrade: what each level is worth and costs.
#pragma once

#include <cstdint>

#include "foundation/Vocabulary.h"
#include "foundation/math/Saturate.h"

class IdleData {
public:
    virtual ~IdleData() = default;

    std::uint64_t initialPrice = 0;
    std::uint64_t priceIncrement = 0;

    virtual float Value(int level) const = 0;
    virtual std::uint64_t Price(int level) const { return SaturatedStep(initialPrice, priceIncrement, level); }
    virtual bool IsLastLevel(int level) const = 0;
    /// The level that follows.
    virtual int LevelUp(int level) const = 0;
};

/// Grows by the same step for ever.
class IdleDataInfinite : public IdleData {
public:
    float initialValue = 0;
    float valueIncrement = 0;

    float Value(int level) const override;
    bool IsLastLevel(int /*level*/) const override { return false; }
    int LevelUp(int level) const override;
};

/// Grows evenly from a first to a last level.
class IdleDataRange : public IdleData {
public:
    /// At the first and at the last level.
    Vector2 valueRange{0, 0};
    Vector2Int levelsRange{0, 0};

    float Value(int level) const override;
    bool IsLastLevel(int level) const override { return level >= levelsRange.y; }
    int LevelUp(int level) const override;
};
