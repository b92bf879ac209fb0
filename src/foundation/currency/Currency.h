// One amount of one currency, which tells its listeners of every change.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"
#include "foundation/Vocabulary.h"

enum class CurrencyId : std::int32_t { Bills = 0, Gems = 1, Experience = 2 };

engine::EnumNames<CurrencyId> NamesOf(CurrencyId);

/// A copy takes the id and the amount, and none of the listeners.
class Currency {
public:
    Currency() = default;
    Currency(CurrencyId id, std::uint64_t amount) : id(id), amount(amount) {}

    /// Carries the new total after Set and the size of the change otherwise; for the balance, read Amount.
    Event<std::uint64_t> OnChanged;
    Event<const Currency&> OnCurrencyChanged;
    Event<std::uint64_t> OnIncrease;
    Event<std::uint64_t> OnDecrease;

    CurrencyId Id() const { return id; }
    void SetId(CurrencyId newId) { id = newId; }
    std::uint64_t Amount() const { return amount; }
    /// Raises nothing, unlike Set.
    void SetAmount(std::uint64_t newAmount) { amount = newAmount; }
    bool IsEmpty() const { return amount == 0; }

    void Set(std::uint64_t newAmount);
    /// Stops at the largest amount; like Reduce, the events carry the change asked for.
    void Add(std::uint64_t increase);
    /// Stops at 0.
    void Reduce(std::uint64_t decrease);
    /// Stops at the largest amount. Returns the increase.
    std::uint64_t Multiply(std::uint64_t multiplier);
    /// Returns the decrease. Dividing by 0 gives 0.
    std::uint64_t Divide(std::uint64_t divider);
    void Reset() { amount = 0; }

    /// By amount alone.
    std::weak_ordering operator<=>(const Currency& other) const { return amount <=> other.amount; }

    std::string ToString() const;
    std::string ToSingleLineString() const;
    std::string ToSingleLineStringWithPlus() const;

    void Describe(engine::Fields& fields);

private:
    void RaiseChanged(std::uint64_t argument) const;

    CurrencyId id = CurrencyId::Bills;
    std::uint64_t amount = 0;
};
