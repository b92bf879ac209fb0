/*
 * Rebuilds a row of items from a price or from given entries. Each fill clears the row, then
 * AddItem creates an item under `content` and records it in `items`, which the later calls for
 * color and text walk through. Experience is left out when the settings hide it, except in
 * FillNoIconWithExperience.
 */
#include "foundation/currency/AdaptivePriceView.h"

#include "foundation/currency/AdaptivePriceViewItem.h"
#include "foundation/currency/CurrenciesConfig.h"
#include "foundation/text/TextExtensions.h"
#include "level/CurrencyController.h"

namespace {

const CurrenciesConfig& Currencies() {
    return CurrencyController::Instance->Config();
}

bool IsShown(const Currency& currency) {
    return currency.Id() != CurrencyId::Experience || !Currencies().HideExperienceInViews();
}

std::string AmountText(const Currency& currency) {
    return TextExtensions::GetNumberWithAbbreviation(currency.Amount());
}

}  // namespace

void AdaptivePriceView::FillWithPrefix(const Price& price, const std::string& prefix) {
    Clear();
    for (const auto& currency : price.Currencies()) {
        if (IsShown(currency)) AddItem().SetData(Currencies().IconOf(currency.Id()), prefix + AmountText(currency));
    }
}

void AdaptivePriceView::FillNoIcon(const Price& price) {
    Clear();
    for (const auto& currency : price.Currencies()) {
        if (IsShown(currency)) AddItem().SetData(currency.Id(), AmountText(currency));
    }
}

void AdaptivePriceView::FillNoIconWithExperience(const Price& price) {
    Clear();
    for (const auto& currency : price.Currencies()) AddItem().SetData(currency.Id(), AmountText(currency));
}

void AdaptivePriceView::Fill(const std::vector<std::pair<engine::SpritePtr, std::string>>& entries) {
    Clear();
    for (const auto& [sprite, text] : entries) AddItem().SetData(sprite, text);
}

void AdaptivePriceView::Fill(const std::vector<std::string>& texts) {
    Clear();
    for (const auto& text : texts) AddItem().SetData(text);
}

void AdaptivePriceView::Clear() {
    content->DestroyChildren();
    // The list must go together with the objects, or SetTextColor and SetCurrentItemsText would go
    // on to reach destroyed items.
    items.clear();
}

void AdaptivePriceView::SetTextColor(Color color) {
    for (const auto& item : items) item->SetTextColor(color);
}

void AdaptivePriceView::SetCurrentItemsText(const std::string& newText) {
    // Items keep their separate icon, but one made by FillNoIcon loses its sprite tag, which is
    // part of the text replaced here.
    for (const auto& item : items) item->SetData(newText);
}

AdaptivePriceViewItem& AdaptivePriceView::AddItem() {
    // The reference is to the item itself and not to its slot in the list, so it outlasts the
    // list's growth.
    return *items.emplace_back(itemPrefab.Instantiate(*content));
}
