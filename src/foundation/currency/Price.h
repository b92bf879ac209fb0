// An ordered list of currencies, one entry per id: a price, a reward or a balance.
#pragma once

#include <deque>
#include <initializer_list>
#include <span>

#include "foundation/currency/Currency.h"

struct PriceOperations;

/// Settings write one as {"Bills": 100, "Gems": 5}. A copy is deep, and takes none of the listeners.
class Price {
public:
    /// Adding an entry moves none of the others, which would lose their listeners.
    using Entries = std::deque<Currency>;

    Price() = default;
    Price(std::initializer_list<Currency> entries) : currencies(entries) {}
    explicit Price(std::span<const Currency> entries) : currencies(entries.begin(), entries.end()) {}

    /// One gold.
    static Price One() { return {{CurrencyId::Bills, 1}}; }
    /// Every id of either price, rounded to the nearest amount. `t` is clamped.
    static Price Lerp(const Price& a, const Price& b, float t);

    const Entries& Currencies() const { return currencies; }
    void SetCurrencies(Entries entries) { currencies = std::move(entries); }
    /// No entry holds anything.
    bool IsEmpty() const;
    bool IsPayedOut() const { return IsEmpty(); }

    /// The held entry itself, or null.
    Currency* TryGet(CurrencyId currencyId);
    const Currency* TryGet(CurrencyId currencyId) const;
    bool Contains(CurrencyId currencyId) const { return TryGet(currencyId) != nullptr; }
    bool Contains(const Currency& currency) const { return Contains(currency.Id()); }
    /// 0 for an id that the price lacks.
    std::uint64_t AmountOf(CurrencyId currencyId) const;

    void TryAdd(const Currency& currency);
    /// Stops at 0, and ignores an id that the price lacks.
    void TryReduce(const Currency& currency);
    void Clear() { currencies.clear(); }
    void ApplyOperations(const PriceOperations& operations);
    /// The same ids, each with the amount 1.
    Price Normalize() const;

    Price operator+(const Price& other) const;
    Price operator-(const Price& other) const;
    /// Each stops at the largest amount; a real multiplier truncates.
    Price operator*(std::uint64_t multiplier) const;
    Price operator*(std::int32_t multiplier) const;
    Price operator*(double multiplier) const;
    /// Dividing by 0 gives 0.
    Price operator/(std::uint64_t divider) const;

    // These four look only at the ids of the right side. What can be afforded is `balance >= price`.
    bool operator>=(const Price& other) const;
    bool operator<=(const Price& other) const;
    /// False when the right side has no entries.
    bool operator>(const Price& other) const;
    bool operator<(const Price& other) const;
    /// The same entries, in any order.
    bool operator==(const Price& other) const;

    std::string ToString() const;
    std::string ToSingleLineString() const;
    std::string ToSingleLineStringWithPlus() const;

private:
    Entries currencies;
};

namespace PriceExtensions {

/// Unlike Price::Lerp it truncates, and never goes below `a`.
Price Lerp(const Price& a, const Price& b, float t);

}  // namespace PriceExtensions

template <>
struct engine::Codec<Price> {
    static void Read(const Source& source, Price& price);
    static Value Write(const Price& price);
};
