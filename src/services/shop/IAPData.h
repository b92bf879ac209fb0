// The saved record of the shop: how often the player has taken each item.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/data/Fields.h"

enum class IAPId : std::int32_t;

struct IAPData {
    struct IAPProductData {
        /// The value of an IAPId.
        std::int32_t Id = 0;
        /// Free and video grants alike.
        std::int32_t PurchasesCount = 0;

        void Describe(engine::Fields& fields);
    };

    /// The items hold on to their records, which stay where they are as others are added.
    std::deque<IAPProductData> ProductsData;

    /// Adds an empty record for an id that has none.
    IAPProductData& GetData(IAPId id);
    void Describe(engine::Fields& fields);
};
