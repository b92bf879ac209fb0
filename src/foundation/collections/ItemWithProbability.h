// Items with a weight, for RandomExtensions::ReturnRandom.
#pragma once

#include <utility>

// Gives access to the weight without knowing the item's type, so items of different types can be
// handled alike.
class IRandom {
public:
    virtual float Probability() const = 0;
    virtual void SetProbability(float weight) = 0;

protected:
    // Protected and not virtual, so an item can't be deleted through an IRandom pointer; its owner
    // must hold the concrete type.
    ~IRandom() = default;
};

template <class T>
class ItemWithProbability final : public IRandom {
public:
    ItemWithProbability(T item, float probability) : item(std::move(item)), probability(probability) {}

    const T& Item() const { return item; }
    void SetItem(T newItem) { item = std::move(newItem); }
    float Probability() const override { return probability; }
    void SetProbability(float weight) override { probability = weight; }

private:
    T item;
    float probability;
};
