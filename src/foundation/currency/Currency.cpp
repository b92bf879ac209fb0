/*
 * Changes an amount within the range of its type and reports it. Each reporting method stores the
 * new amount before it raises anything, so listeners already read the new balance. OnChanged comes
 * first, then OnCurrencyChanged, and last OnIncrease or OnDecrease, which Set leaves out.
 */
#include "foundation/currency/Currency.h"

#include <fmt/format.h>

#include "foundation/currency/CurrenciesConfig.h"
#include "foundation/math/Saturate.h"
#include "foundation/text/TextExtensions.h"

engine::EnumNames<CurrencyId> NamesOf(CurrencyId) {
    return {{CurrencyId::Bills, "Bills"}, {CurrencyId::Gems, "Gems"}, {CurrencyId::Experience, "Experience"}};
}

void Currency::Set(std::uint64_t newAmount) {
    amount = newAmount;
    RaiseChanged(newAmount);
}

void Currency::Add(std::uint64_t increase) {
    amount = SaturatedSum(amount, increase);
    RaiseChanged(increase);
    OnIncrease.Raise(increase);
}

void Currency::Reduce(std::uint64_t decrease) {
    // Taking at most what is there keeps the unsigned amount from wrapping: 3 reduced by 10
    // becomes 0, while the events carry 10.
    amount -= std::min(amount, decrease);
    RaiseChanged(decrease);
    OnDecrease.Raise(decrease);
}

std::uint64_t Currency::Multiply(std::uint64_t multiplier) {
    // With 5 and a multiplier of 3 the product is 15 and the increase 10.
    const auto product = SaturatedProduct(amount, multiplier);
    // Below the old amount only for a multiplier of 0, where the increase wraps as an unsigned difference does.
    const auto increase = product - amount;
    amount = product;
    RaiseChanged(increase);
    OnIncrease.Raise(increase);
    return increase;
}

std::uint64_t Currency::Divide(std::uint64_t divider) {
    // Divides by way of a reduction: 10 divided by 3 leaves 3, so 7 is taken off. A divider of 0
    // takes everything.
    const auto decrease = divider == 0 ? amount : amount - amount / divider;
    Reduce(decrease);
    return decrease;
}

std::string Currency::ToString() const {
    return fmt::format("{}: {}", engine::NameOf(id), amount);
}

std::string Currency::ToSingleLineString() const {
    return fmt::format("{}<sprite={}>", TextExtensions::GetNumberWithAbbreviation(amount),
                       CurrenciesConfig::GetTextSpriteIndex(id));
}

std::string Currency::ToSingleLineStringWithPlus() const {
    return '+' + ToSingleLineString();
}

void Currency::Describe(engine::Fields& fields) {
    // Reading fills the fields directly, so no listener hears of it.
    fields("id", id);
    fields("amount", amount);
}

void Currency::RaiseChanged(std::uint64_t argument) const {
    OnChanged.Raise(argument);
    OnCurrencyChanged.Raise(*this);
}
