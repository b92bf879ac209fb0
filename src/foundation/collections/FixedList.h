// A bounded queue without duplicates: once it is full, a new item pushes the oldest out.
#pragma once

#include <algorithm>
#include <deque>

template <class T>
class FixedList {
public:
    explicit FixedList(int numberOfItems) : fixedNumberOfItems(numberOfItems) {}

    int FixedNumberOfItems() const { return fixedNumberOfItems; }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }

    void Add(T item) {
        if (Contains(item)) return;
        items.push_back(std::move(item));
        if (std::ssize(items) > fixedNumberOfItems) items.pop_front();
    }

private:
    std::deque<T> items;
    int fixedNumberOfItems;
};
