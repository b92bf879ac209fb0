/*
 * Shows a text with an icon that is either a separate image or a tag in the text. All overloads of
 * SetData end in the one that takes only text, which refits the item.
 */
#include "foundation/currency/AdaptivePriceViewItem.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/currency/CurrenciesConfig.h"
#include "ui/layout/FitToChildrenSize.h"
#include "ui/layout/FitToTextSize.h"

void AdaptivePriceViewItem::SetData(const std::string& newText) {
    // Data can arrive before OnWake, and the fitters must be known by then.
    Initialize();
    text->SetText(newText);
    // The label comes first, so that the item around it is measured with the new text.
    if (fitToTextSize) fitToTextSize->UpdateSize();
    if (fitToChildrenSize) fitToChildrenSize->UpdateSize();
}

void AdaptivePriceViewItem::SetData(engine::SpritePtr sprite, const std::string& newText) {
    icon->SetSprite(std::move(sprite));
    SetData(newText);
}

void AdaptivePriceViewItem::SetData(CurrencyId currencyId, const std::string& newText) {
    // Gems with the text "5" become "<sprite=2>5".
    SetData(fmt::format("<sprite={}>{}", CurrenciesConfig::GetTextSpriteIndex(currencyId), newText));
}

void AdaptivePriceViewItem::SetTextColor(Color color) {
    text->SetColor(color);
}

void AdaptivePriceViewItem::Initialize() {
    if (std::exchange(isInitialized, true)) return;

    fitToTextSize = Object().FindInChildren<FitToTextSize>();
    fitToChildrenSize = Object().Find<FitToChildrenSize>();
}
