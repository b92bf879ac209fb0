// A can or bottle on the board, which pours its liquid into a hole.
#pragma once

#include "merge/items/ItemUpgradeable.h"

class Drink : public ItemUpgradeable {
public:
    enum class Type { Can = 0, Bottle = 1 };

    /// A drink began to pour.
    static inline Event<Drink&> OnLiquid;

    Ref<engine::ParticleSystem> liquidPs;
    /// Of the liquid.
    engine::MaterialPtr material;
    Type drinkType = Type::Can;

    const engine::MaterialPtr& GetMaterial() const { return material; }
    Type DrinkType() const { return drinkType; }
    Color LiquidColor() const;
    /// How far above the drink's base the liquid comes out.
    float PouringPointOffset() const;

    void PlayLiquid();
    void StopLiquid();
};
