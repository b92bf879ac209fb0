// Generic helpers over lists, arrays and dictionaries.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Random.h"
#include "foundation/Vocabulary.h"

namespace ListExtensions {

/// In place. It draws one number fewer than there are elements, so a seed always gives the same order.
template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count - 1; ++i) std::ranges::swap(items[i], items[engine::Random::Range(i, count)]);
}

// Nearest and farthest. `objects` holds Refs or pointers to components or scene objects. The first of equals wins.

inline Vector3 PositionOf(const SceneObject& object) {
    return object.Position();
}

inline Vector3 PositionOf(const Component& component) {
    return component.Object().Position();
}

template <class Objects>
using HandleIn = std::ranges::range_value_t<Objects>;

template <class Objects>
concept SceneHandles = requires(HandleIn<Objects> handle) {
    PositionOf(*handle);
};

inline constexpr auto WorldPosition = [](const auto& object) { return PositionOf(object); };
inline constexpr auto SkipNothing = [](const auto&) { return false; };

/// Empty when there is none, or all are skipped.
template <SceneHandles Objects, class Position, class Skip>
HandleIn<Objects> GetClosest(const Objects& objects, Vector3 target, Position itemPosition, Skip skipIf) {
    HandleIn<Objects> closest{};
    float best = std::numeric_limits<float>::max();
    for (const auto& object : objects) {
        if (skipIf(*object)) continue;
        if (const float distance = engine::SquaredLength(itemPosition(*object) - target); distance < best) {
            best = distance;
            closest = object;
        }
    }
    return closest;
}

/// `function` either gives an element's position or says whether to skip it.
template <SceneHandles Objects, class Function>
HandleIn<Objects> GetClosest(const Objects& objects, Vector3 target, Function function) {
    if constexpr (std::is_same_v<decltype(function(**std::begin(objects))), bool>) {
        return GetClosest(objects, target, WorldPosition, function);
    } else {
        return GetClosest(objects, target, function, SkipNothing);
    }
}

template <SceneHandles Objects>
HandleIn<Objects> GetClosest(const Objects& objects, Vector3 target) {
    return GetClosest(objects, target, WorldPosition, SkipNothing);
}

template <SceneHandles Objects>
HandleIn<Objects> GetFurthest(const Objects& objects, Vector3 target) {
    const auto furthest = std::ranges::max_element(
        objects, {}, [&](const auto& object) { return engine::SquaredLength(PositionOf(*object) - target); });
    return furthest == std::end(objects) ? HandleIn<Objects>{} : *furthest;
}

/// The zero vector when there is none.
Vector3 GetClosest(std::span<const Vector3> points, Vector3 target);
Vector2 GetClosest(std::span<const Vector2> points, Vector2 target);
/// -1 when there is none.
int GetClosestIndex(std::span<const Vector3> points, Vector3 target);

// Questions

/// Within `tolerance` in x and in y.
bool ContainsApproximate(std::span<const Vector2> list, Vector2 item, float tolerance);

template <class Items, class T>
bool Contains(const Items& items, const T& item) {
    return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

template <class T>
bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
    return std::ranges::all_of(values, [&](const T& value) { return Contains(source, value); });
}

/// Each value needs a match of its own. An empty source gives false, whatever the values.
template <class T>
bool ContainsAllWithoutRepetition(std::vector<T> source, const std::vector<T>& values) {
    if (source.empty()) return false;
    for (const T& value : values) {
        const auto match = std::find(source.begin(), source.end(), value);
        if (match == source.end()) return false;
        source.erase(match);
    }
    return true;
}

template <class T>
bool IsListsEqual(const std::vector<T>& listA, const std::vector<T>& listB, bool orderMatters) {
    return orderMatters ? listA == listB : listA.size() == listB.size() && ContainsAllWithoutRepetition(listA, listB);
}

template <class Items>
bool HasElement(const Items& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

template <class Items>
bool ContainsDuplicates(const Items& items) {
    for (auto item = std::begin(items); item != std::end(items); ++item) {
        if (std::find(std::next(item), std::end(items), *item) != std::end(items)) return true;
    }
    return false;
}

// Changes

/// False when the list already holds the item.
template <class T>
bool TryAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

/// A longer copy.
template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

/// Grows the caller's own array.
template <class T>
void Add(std::vector<T>* array, std::type_identity_t<T> item) {
    array->push_back(std::move(item));
}

/// Removes and returns the first element that differs from `excludee`.
template <class T>
std::optional<T> ExtractFirstNot(std::vector<T>& list, const std::type_identity_t<T>& excludee) {
    const auto found = std::ranges::find_if(list, [&](const T& element) { return element != excludee; });
    if (found == list.end()) return std::nullopt;
    std::optional<T> item = std::move(*found);
    list.erase(found);
    return item;
}

/// Only its first occurrence.
template <class T>
void MoveToFront(std::vector<T>& list, const std::type_identity_t<T>& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found != list.end()) std::rotate(list.begin(), found, std::next(found));
}

// Dictionaries

/// The later value of a key wins.
template <class Dictionary>
Dictionary Merge(const std::vector<Dictionary>& dictionaries) {
    Dictionary merged;
    for (const auto& dictionary : dictionaries) {
        for (const auto& [key, value] : dictionary) merged.insert_or_assign(key, value);
    }
    return merged;
}

/// The default pair for an empty dictionary.
template <class Dictionary>
typename Dictionary::value_type GetRandomKeyValuePair(const Dictionary& dictionary) {
    return dictionary.empty() ? typename Dictionary::value_type{} : engine::Random::Pick(dictionary);
}

template <class Dictionary>
typename Dictionary::mapped_type GetRandomValue(const Dictionary& dictionary) {
    return GetRandomKeyValuePair(dictionary).second;
}

// Conversions

/// Each (x, y) becomes (x, 0, y).
std::vector<Vector3> ToList3XZ(std::span<const Vector2> points);
/// Each (x, y, z) becomes (x, z).
std::vector<Vector2> ToList2XZ(std::span<const Vector3> points);
inline constexpr auto& ToArray3XZ = ToList3XZ;
inline constexpr auto& ToArray2XZ = ToList2XZ;

/// "0: first", then the separator, and so on. An empty separator is a line break.
template <class Items>
std::string ListToString(const Items& items, std::string_view separator = {}) {
    std::string text;
    int index = 0;
    for (const auto& item : items) text += fmt::format("{}: {}{}", index++, item, separator.empty() ? "\n" : separator);
    return text;
}

}  // namespace ListExtensions
