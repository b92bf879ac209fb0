/*
 * Does arithmetic, comparison, text and storage for lists of currencies. Lookups go through
 * TryGet, and a missing id counts as 0 in AmountOf. The operators build a new price and leave
 * their operands alone, while TryAdd, TryReduce and ApplyOperations change the held entries. Sums
 * and differences stay in range because they rest on Currency's own Add and Reduce.
 */
#include "foundation/currency/Price.h"

#include <algorithm>
#include <cmath>

#include "foundation/currency/PriceOperations.h"
#include "foundation/math/Saturate.h"

namespace {

Price WithAmounts(const Price& price, const auto& amountFor) {
    Price result;
    // Passes through TryAdd, so the order of the ids is kept and entries that share an id would be
    // merged.
    for (const auto& entry : price.Currencies()) result.TryAdd({entry.Id(), amountFor(entry.Amount())});
    return result;
}

bool HoldsForAll(const Price& left, const Price& right, const auto& compare) {
    // Walks the right side only, so an empty one gives true. An id that the left lacks compares as
    // 0: 5 Bills against 1 Gems fails >= but passes <=.
    return std::ranges::all_of(
        right.Currencies(), [&](const Currency& entry) { return compare(left.AmountOf(entry.Id()), entry.Amount()); });
}

std::string Joined(const Price& price, std::string (Currency::*textOf)() const, std::string_view separator) {
    std::string text;
    for (const auto& entry : price.Currencies()) text.append(text.empty() ? "" : separator).append((entry.*textOf)());
    return text;
}

}  // namespace

Price Price::Lerp(const Price& a, const Price& b, float t) {
    // The sum serves only to collect the ids of both sides, and its amounts are all overwritten
    // below.
    Price result = a + b;
    for (auto& entry : result.currencies) {
        const auto from = static_cast<float>(a.AmountOf(entry.Id()));
        const auto to = static_cast<float>(b.AmountOf(entry.Id()));
        // Bills going from 10 to 20 stand at 15 when t is 0.5, and 4 Gems found only in `b` start
        // from 0 and stand at 2.
        entry.SetAmount(Saturate<std::uint64_t>(std::nearbyint(engine::Lerp(from, to, t))));
    }
    return result;
}

bool Price::IsEmpty() const {
    return std::ranges::all_of(currencies, &Currency::IsEmpty);
}

Currency* Price::TryGet(CurrencyId currencyId) {
    // Casting the const away is allowed because this object is not const here.
    return const_cast<Currency*>(std::as_const(*this).TryGet(currencyId));
}

const Currency* Price::TryGet(CurrencyId currencyId) const {
    const auto entry = std::ranges::find(currencies, currencyId, &Currency::Id);
    return entry == currencies.end() ? nullptr : &*entry;
}

std::uint64_t Price::AmountOf(CurrencyId currencyId) const {
    const auto* entry = TryGet(currencyId);
    return entry ? entry->Amount() : 0;
}

void Price::TryAdd(const Currency& currency) {
    if (auto* entry = TryGet(currency.Id())) {
        // An entry already held grows in place and tells its listeners, whereas a new one is a
        // copy that has none yet.
        entry->Add(currency.Amount());
    } else {
        currencies.push_back(currency);
    }
}

void Price::TryReduce(const Currency& currency) {
    if (auto* entry = TryGet(currency.Id())) entry->Reduce(currency.Amount());
}

void Price::ApplyOperations(const PriceOperations& operations) {
    // Operations run in their listed order, so a later one on the same id works on the earlier
    // one's result. Ids that the price lacks are skipped.
    for (const auto& operation : operations.operations) {
        if (auto* entry = TryGet(operation.id)) operation.ApplyTo(*entry);
    }
}

Price Price::Normalize() const {
    return WithAmounts(*this, [](std::uint64_t) { return std::uint64_t{1}; });
}

Price Price::operator+(const Price& other) const {
    // The copy has no listeners, so the additions below are heard by nobody.
    Price sum = *this;
    for (const auto& entry : other.currencies) sum.TryAdd(entry);
    return sum;
}

Price Price::operator-(const Price& other) const {
    Price difference = *this;
    for (const auto& entry : other.currencies) difference.TryReduce(entry);
    return difference;
}

Price Price::operator*(std::uint64_t multiplier) const {
    return WithAmounts(*this, [=](std::uint64_t amount) { return SaturatedProduct(amount, multiplier); });
}

Price Price::operator*(std::int32_t multiplier) const {
    return *this * static_cast<std::uint64_t>(multiplier);
}

Price Price::operator*(double multiplier) const {
    // The parameter's type turns the amount into a double before the product: 5 times 1.5 is 7.5,
    // which ends as 7.
    return WithAmounts(*this, [=](double amount) { return Saturate<std::uint64_t>(amount * multiplier); });
}

Price Price::operator/(std::uint64_t divider) const {
    return WithAmounts(*this, [=](std::uint64_t amount) { return divider == 0 ? 0 : amount / divider; });
}

bool Price::operator>=(const Price& other) const {
    // Not the opposite of <: 5 Bills and 1 Gems against 3 of each is neither >= nor <=, and
    // neither > nor <.
    return HoldsForAll(*this, other, std::greater_equal());
}

bool Price::operator<=(const Price& other) const {
    return HoldsForAll(*this, other, std::less_equal());
}

bool Price::operator>(const Price& other) const {
    // Without the first test an empty right side would pass, as there would be no entry to fail.
    return !other.currencies.empty() && HoldsForAll(*this, other, std::greater());
}

bool Price::operator<(const Price& other) const {
    return !other.currencies.empty() && HoldsForAll(*this, other, std::less());
}

bool Price::operator==(const Price& other) const {
    return std::ranges::is_permutation(currencies, other.currencies, [](const Currency& a, const Currency& b) {
        // Compares the ids too, since Currency's own ordering looks at amounts alone. An entry of
        // 0 still counts as an entry, so a price with 0 Bills differs from an empty one.
        return a.Id() == b.Id() && a.Amount() == b.Amount();
    });
}

std::string Price::ToString() const {
    return Joined(*this, &Currency::ToString, ", ");
}

std::string Price::ToSingleLineString() const {
    return Joined(*this, &Currency::ToSingleLineString, " ");
}

std::string Price::ToSingleLineStringWithPlus() const {
    return Joined(*this, &Currency::ToSingleLineStringWithPlus, " ");
}

Price PriceExtensions::Lerp(const Price& a, const Price& b, float t) {
    // The difference stops at 0, so an id with less in `b` stays at its amount in `a`. From 4 to
    // 10 at 0.25 the step is 1.5, cut to 1, which gives 5.
    return a + (b - a) * static_cast<double>(engine::Clamp01(t));
}

void engine::Codec<Price>::Read(const Source& source, Price& price) {
    // What is read replaces the old entries instead of adding to them.
    price.Clear();
    for (const auto& [name, member] : source.AsRecord()) {
        CurrencyId id{};
        std::uint64_t amount = 0;
        // The member's name is wrapped as a value, so that the codec for ids can decode it like
        // any other.
        Codec<CurrencyId>::Read(source.Member(Value{name}, name), id);
        Codec<std::uint64_t>::Read(source.Member(member, name), amount);
        price.TryAdd({id, amount});
    }
}

engine::Value engine::Codec<Price>::Write(const Price& price) {
    Value record{Value::Record{}};
    // Entries of 0 are written as well, so reading brings them back.
    for (const auto& entry : price.Currencies()) record.Set(NameOf(entry.Id()), Encode(entry.Amount()));
    return record;
}
