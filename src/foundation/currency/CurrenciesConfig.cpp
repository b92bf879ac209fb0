/*
 * Reads and writes the currency settings, checks that the needed records exist, and looks up
 * icons. An icon is stored by its picture's name and turned back into a sprite on reading.
 */
#include "foundation/currency/CurrenciesConfig.h"

#include "engine/Assets.h"
#include "engine/render/Sprite.h"

void CurrencyConfig::Describe(engine::Fields& fields) {
    auto name = icon ? icon->Name() : std::string();
    fields("icon", name);
    if (!fields.IsReading()) return;

    // The check comes before the sprite is asked for by that name.
    fields.Require(std::filesystem::exists(engine::AssetPath("sprites/" + name + ".svg")), "icon",
                   "must name a picture in assets/sprites");
    icon = engine::Sprite::Named(name);
}

void CurrenciesConfig::Describe(engine::Fields& fields) {
    ConfigsContainerDictionary::Describe(fields);
    fields("hideExperienceInViews", hideExperienceInViews);
    fields("initialMoney", initialMoney);
    fields.Require(Contains(CurrencyId::Bills) && Contains(CurrencyId::Gems), "configs", "must hold Bills and Gems");
    // Depends on the flag handled above, so the flag has to be read first.
    fields.Require(hideExperienceInViews || Contains(CurrencyId::Experience), "configs",
                   "must hold Experience while views show it");
}

const engine::SpritePtr& CurrenciesConfig::IconOf(CurrencyId currencyId) const {
    return configs.at(currencyId).icon;
}

int CurrenciesConfig::GetTextSpriteIndex(CurrencyId currencyId) {
    // The place in the sheet is not the enum's value: Gems is 1 as an id but 2 here. A new
    // currency needs its own case, or it ends in the throw below.
    switch (currencyId) {
        case CurrencyId::Bills: return 0;
        case CurrencyId::Gems: return 2;
        case CurrencyId::Experience: return 3;
    }
    throw std::out_of_range("currencyId is out of range: " + engine::NameOf(currencyId));
}
