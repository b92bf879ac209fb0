// Builds the staircase: the gifts on the bottom step, the board on the top one, and five paths down.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class DestroyablesGenerator;
class StairsPath;
class StairsStep;

class StairsBuilder : public Component {
public:
    static constexpr int PathsCount = 5;

    Prefab<StairsStep> stairsStepPrefab;
    /// From a step to the one above it.
    Vector3 stepOffset;

    void Initialize(DestroyablesGenerator& catalogue);

    /// Bottom first.
    const std::vector<Ref<StairsStep>>& Steps() const { return steps; }
    const std::vector<Ref<StairsPath>>& Paths() const { return paths; }
    SceneObject& FirstStep() const;
    SceneObject& LastStep() const;

    void Fill(int level, bool animate);
    void FillBonus(int level, bool animate);
    /// `count` steps between the bottom one and the top one, all empty.
    void Build(int count);
    void DebugBuild10() { Build(10); }
    void Clear();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    void AddStep();
    void CreatePaths();
    void ClearPaths();

    Ref<DestroyablesGenerator> generator;
    std::vector<Ref<StairsStep>> steps;
    std::vector<Ref<StairsPath>> paths;
};
