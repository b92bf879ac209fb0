/*
 * Rebuilds the staircase for each fill: Build clears the old steps, adds new ones and then threads
 * the paths through their positions from the top down. Fill and FillBonus stock the steps
 * afterwards and leave the top one empty. Initialize must come first, because each step is handed
 * the generator as it is added.
 */
#include "level/stairs/StairsBuilder.h"

#include <fmt/format.h>

#include "level/DestroyAll.h"
#include "level/ProgressionController.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/stairs/StairsPath.h"
#include "level/stairs/StairsStep.h"

void StairsBuilder::Initialize(DestroyablesGenerator& catalogue) {
    generator = catalogue;
}

SceneObject& StairsBuilder::FirstStep() const {
    return steps.at(0)->Object();
}

SceneObject& StairsBuilder::LastStep() const {
    return steps.at(steps.size() - 1)->Object();
}

void StairsBuilder::Fill(int level, bool animate) {
    const int count = ProgressionController::Instance->GetDestroyablesCountFor(level);
    Build(count);
    steps.front()->FillFinish();
    for (int i = 1; i <= count; ++i) {
        // On the highest filled step a bottle cannot fall short of the forced object.
        steps[i]->Fill(level, animate, i == count ? generator->ForcedDestroyable() : Prefab<Destroyable>());
    }
}

void StairsBuilder::FillBonus(int level, bool animate) {
    const int count = ProgressionController::Instance->GetDestroyablesCountFor(level);
    Build(count);
    steps.front()->FillBonusFinish();
    for (int i = 1; i <= count; ++i) steps[i]->FillBonus(level, animate);
}

void StairsBuilder::Build(int count) {
    Clear();
    // A count of 3 makes five steps: index 0 for the finish, 1 to 3 for the objects and 4 on top.
    for (int i = 0; i < count + 2; ++i) AddStep();
    CreatePaths();
}

void StairsBuilder::Clear() {
    DestroyAll(steps);
}

void StairsBuilder::AddStep() {
    const auto position = steps.empty() ? Object().Position() : LastStep().Position() + stepOffset;
    auto& step = stairsStepPrefab.Instantiate(Object(), {position});
    // The size is read before the push, so the bottom step gets index 0.
    step.Initialize(*generator, static_cast<int>(steps.size()));
    steps.push_back(step);
}

void StairsBuilder::CreatePaths() {
    ClearPaths();
    for (int column = 0; column < PathsCount; ++column) {
        auto& path = Object().AddChild(fmt::format("Path{0}", column + 1)).Add<StairsPath>();
        path.Initialize();
        // The index is unsigned; it is tested before it is decremented, so the body sees size - 1
        // down to 1 and i - 1 stays valid.
        for (auto i = steps.size(); i-- > 1;) {
            const auto upper = steps[i]->Positions().at(column)->Position();
            const auto lower = steps[i - 1]->Positions().at(column)->Position();
            path.AddPoint(upper);
            // The corner keeps the upper height, so the line first goes out level and then
            // straight down. From (0, 2, 2) to (0, 1, 1) it passes (0, 2, 1).
            path.AddPoint({lower.x, upper.y, lower.z});
            path.AddPoint(lower);
        }
        path.BuildSpline();
        paths.push_back(path);
    }
}

void StairsBuilder::ClearPaths() {
    DestroyAll(paths);
}
