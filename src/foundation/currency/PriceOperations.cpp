/*
 * Turns one configured operation into an operand and applies it to a currency. ApplyTo gets the
 * operand from Value, then calls the matching method of Currency. For the percentage types Value
 * reads the player's balance through CurrencyControllerMediator at each call, so the same settings
 * can give another operand once the balance has changed.
 */
#include "foundation/currency/PriceOperations.h"

#include <algorithm>

#include "foundation/math/Saturate.h"
#include "services/application/CurrencyControllerMediator.h"

using PriceOperation = PriceOperations::PriceOperation;

namespace {

// A currency that is not found counts as a share of 0. With percent 10 and a balance of 250, the
// share is 10 * 250 * 0.01 = 25.
std::uint64_t ShareOfBalance(CurrencyId id, double percent) {
    const auto* balance = CurrencyControllerMediator::TryGetCurrency(id);
    return balance ? Saturate<std::uint64_t>(percent * static_cast<double>(balance->Amount()) * 0.01) : 0;
}

}  // namespace

engine::EnumNames<PriceOperation::OperationAmountType> NamesOf(PriceOperation::OperationAmountType) {
    using enum PriceOperation::OperationAmountType;
    return {{Value, "Value"},
            {PercentFromAllCurrentUpgradesPrice, "PercentFromAllCurrentUpgradesPrice"},
            {AddPercentFromAllCurrentUpgradesPrice, "AddPercentFromAllCurrentUpgradesPrice"},
            {PercentFromPlayersCurrencyAmount, "PercentFromPlayersCurrencyAmount"},
            {AddPercentFromPlayersCurrencyAmount, "AddPercentFromPlayersCurrencyAmount"}};
}

engine::EnumNames<PriceOperation::OperationType> NamesOf(PriceOperation::OperationType) {
    using enum PriceOperation::OperationType;
    return {{Add, "Add"}, {Subtract, "Subtract"}, {Multiply, "Multiply"}, {Divide, "Divide"}};
}

std::uint64_t PriceOperation::Value() const {
    switch (amountType) {
        case OperationAmountType::PercentFromAllCurrentUpgradesPrice:
        case OperationAmountType::AddPercentFromAllCurrentUpgradesPrice:
            throw std::logic_error(engine::NameOf(amountType) + " is not implemented");
        // The configured value is a minimum: beside a share of 25, a value of 40 gives 40 and a
        // value of 5 gives 25.
        case OperationAmountType::PercentFromPlayersCurrencyAmount: return std::max(value, ShareOfBalance(id, percent));
        // Here the share comes on top: 40 and 25 give 65.
        case OperationAmountType::AddPercentFromPlayersCurrencyAmount:
            return SaturatedSum(value, ShareOfBalance(id, percent));
        default: return value;
    }
}

void PriceOperation::ApplyTo(Currency& currency) const {
    // Worked out before the switch, so an unsupported amount type throws while the currency is
    // still untouched.
    const auto operand = Value();
    switch (operation) {
        case OperationType::Add: currency.Add(operand); break;
        case OperationType::Subtract: currency.Reduce(operand); break;
        case OperationType::Multiply: currency.Multiply(operand); break;
        case OperationType::Divide: currency.Divide(operand); break;
        default: throw std::out_of_range("operation is out of range: " + engine::NameOf(operation));
    }
}

void PriceOperation::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("amountType", amountType);
    fields("value", value);
    fields("percent", percent);
    fields("operation", operation);
}
