/*
 * Keeps a purchase counter for each item id, in a list that is searched from the front and grows
 * on first request.
 */
#include "services/shop/IAPData.h"

#include <algorithm>

#include "services/shop/IAPConfig.h"

void IAPData::IAPProductData::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("PurchasesCount", PurchasesCount);
}

IAPData::IAPProductData& IAPData::GetData(IAPId id) {
    // Records store the id as a number, so FreeMoney is looked up as 1.
    const auto value = static_cast<std::int32_t>(id);
    const auto found = std::ranges::find(ProductsData, value, &IAPProductData::Id);
    return found != ProductsData.end() ? *found : ProductsData.emplace_back(IAPProductData{value, 0});
}

void IAPData::Describe(engine::Fields& fields) {
    fields("ProductsData", ProductsData);
}
