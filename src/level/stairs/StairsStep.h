// One step of the staircase, with a poppable object on each path.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class Destroyable;
class DestroyablesGenerator;

class StairsStep : public Component {
public:
    /// Position j lies on path j.
    std::vector<Ref<SceneObject>> positions;

    void Initialize(DestroyablesGenerator& catalogue, int index);
    /// 0 at the bottom.
    int Id() const { return id; }
    const std::vector<Ref<SceneObject>>& Positions() const { return positions; }
    const std::vector<Ref<Destroyable>>& Destroyables() const { return destroyables; }

    /// `first`, when given, stands at position 0.
    void Fill(int level, bool animate, const Prefab<Destroyable>& first = {});
    void FillFinish();
    void FillBonus(int level, bool animate);
    void FillBonusFinish();
    void SpawnNext(const Prefab<Destroyable>& object, Vector3 position, bool animate);
    void Clear();

private:
    void FillWith(const std::function<Prefab<Destroyable>()>& draw, bool animate);

    int id = 0;
    Ref<DestroyablesGenerator> generator;
    std::vector<Ref<Destroyable>> destroyables;
};
