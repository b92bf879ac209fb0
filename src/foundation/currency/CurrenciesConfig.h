// The settings of the currencies: their icons, and their places in the labels' sprite sheet.
#pragma once

#include "engine/render/Handles.h"
#include "foundation/collections/ConfigsContainerDictionary.h"
#include "foundation/currency/Price.h"

struct CurrencyConfig {
    engine::SpritePtr icon;

    /// Settings name the icon.
    void Describe(engine::Fields& fields);
};

class CurrenciesConfig : public ConfigsContainerDictionary<CurrencyConfig, CurrencyId> {
public:
    bool hideExperienceInViews = true;
    Price initialMoney;

    void Describe(engine::Fields& fields);

    bool HideExperienceInViews() const { return hideExperienceInViews; }
    /// Throws when the currency has no record.
    const engine::SpritePtr& IconOf(CurrencyId currencyId) const;
    /// The n of a label's <sprite=n>.
    static int GetTextSpriteIndex(CurrencyId currencyId);
};
