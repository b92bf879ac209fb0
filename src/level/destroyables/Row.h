// The stack of poppable objects above one hole, with the gift on top.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Destroyable;
class DestroyablesGenerator;

class Row : public Component {
public:
    /// The height of the first object, and the distance between two.
    float initialPosition = 5;
    float step = 2.5f;

    void Initialize(DestroyablesGenerator& owner, int index);
    /// Bottom first. Those that have popped read as empty.
    const std::vector<Ref<Destroyable>>& Destroyables() const { return destroyables; }

    void Fill(int level, bool animate);
    void FillBonus(int level, bool animate);
    /// Only an object in view is animated.
    void SpawnNext(const Prefab<Destroyable>& object, bool animate);
    void Clear();

private:
    virtual bool IsInView(Vector3 position) const;

    int id = 0;
    Ref<DestroyablesGenerator> generator;
    std::vector<Ref<Destroyable>> destroyables;
};

/// A row that allows no margin around the view.
class DestroyablesHolder : public Row {
private:
    bool IsInView(Vector3 position) const override;
};
