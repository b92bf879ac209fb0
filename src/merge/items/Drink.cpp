/*
 * Starts and stops the liquid's particle system; starting it also raises OnLiquid with this drink,
 * while stopping raises nothing.
 */
#include "merge/items/Drink.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

Color Drink::LiquidColor() const {
    return material->color;
}

float Drink::PouringPointOffset() const {
    return liquidPs->Object().LocalPosition().y;
}

void Drink::PlayLiquid() {
    liquidPs->Play();
    OnLiquid.Raise(*this);
}

void Drink::StopLiquid() {
    liquidPs->Stop();
}
