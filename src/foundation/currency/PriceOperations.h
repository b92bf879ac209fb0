// Arithmetic on a price that designers write down in settings.
#pragma once

#include <vector>

#include "foundation/currency/Currency.h"

struct PriceOperations {
    struct PriceOperation {
        enum class OperationAmountType {
            Value = 0,
            PercentFromAllCurrentUpgradesPrice = 1,
            AddPercentFromAllCurrentUpgradesPrice = 2,
            PercentFromPlayersCurrencyAmount = 3,
            AddPercentFromPlayersCurrencyAmount = 4,
        };

        enum class OperationType { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

        // Picks the balance that a percentage is taken of. ApplyTo does not compare it with the
        // currency it is given.
        CurrencyId id = CurrencyId::Bills;
        OperationAmountType amountType = OperationAmountType::Value;
        // The whole operand for the type Value, the minimum for PercentFromPlayersCurrencyAmount,
        // and the base that AddPercentFromPlayersCurrencyAmount adds its share to.
        std::uint64_t value = 0;
        /// 10 means 10 %.
        double percent = 0;
        OperationType operation = OperationType::Add;

        // Judged by the operation alone, without working out the operand, so Multiply counts as
        // positive even when it multiplies by 0.
        bool IsPositive() const { return operation == OperationType::Add || operation == OperationType::Multiply; }
        /// The operand. The two types that refer to upgrade prices are not supported, and throw.
        std::uint64_t Value() const;
        // Changes the currency in place, and throws std::out_of_range for an operation that is
        // none of the four.
        void ApplyTo(Currency& currency) const;

        void Describe(engine::Fields& fields);
    };

    std::vector<PriceOperation> operations;

    void Describe(engine::Fields& fields) { fields("operations", operations); }
};

engine::EnumNames<PriceOperations::PriceOperation::OperationAmountType> NamesOf(
    PriceOperations::PriceOperation::OperationAmountType);
engine::EnumNames<PriceOperations::PriceOperation::OperationType> NamesOf(
    PriceOperations::PriceOperation::OperationType);
