// The effects that the whole game shares. It puffs smoke at every merge.
#pragma once

#include "foundation/Vocabulary.h"
#include "ui/effects/Fireworks.h"
#include "ui/effects/VisualEffect.h"

class ParticlesController : public Component {
public:
    // Set on waking; a controller that wakes later replaces an earlier one.
    static inline Ref<ParticlesController> Instance;

    Ref<VisualEffect> smokePs;
    Ref<Fireworks> fireworks;
    Ref<VisualEffect> moneyPs;

    // The accessors dereference their fields, so a field must be assigned before its accessor is
    // called.
    VisualEffect& SmokePs() const { return *smokePs; }
    Fireworks& GetFireworks() const { return *fireworks; }
    VisualEffect& MoneyPs() const { return *moneyPs; }

private:
    void OnWake() override { Instance = *this; }
    void OnEnable() override;
    void OnDisable() override;
    void MergeSystem_OnMerge(const Component& item);
};
