#include "engine/canvas/LayoutRunner.h"

#include <algorithm>
#include <utility>

#include "engine/Guarded.h"
#include "engine/canvas/LayoutGroup.h"

namespace engine {
namespace {

/// A layout can resize what another depends on. Ones that never agree go on in the next frame rather than hang this
/// one.
constexpr int MaxRounds = 6;

bool HasGroup(const SceneObject& object) {
    const auto* group = object.Find<LayoutGroup>();
    return group && group->IsActiveAndEnabled();
}

/// A group's size depends on its children, so a change is laid out from the outermost of a chain of groups.
SceneObject& LayoutRoot(SceneObject& object) {
    return object.Parent() && HasGroup(*object.Parent()) ? LayoutRoot(*object.Parent()) : object;
}

/// Parents before children, and on one object the fitters before the group, which needs its final size.
void Gather(const SceneObject& object, std::vector<Ref<LayoutController>>& tree) {
    LayoutGroup* group = nullptr;
    for (const auto& component : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (!controller || !controller->IsActiveAndEnabled()) continue;
        if (auto* asGroup = dynamic_cast<LayoutGroup*>(controller)) {
            group = asGroup;
        } else {
            tree.emplace_back(controller);
        }
    }
    if (!group) return;

    tree.emplace_back(group);
    for (const auto* child : object.Children()) Gather(*child, tree);
}

}  // namespace

void LayoutRunner::Add(LayoutController& controller) {
    controllers.emplace_back(controller);
}

void LayoutRunner::Remove(LayoutController& controller) {
    std::erase(controllers, Ref(controller));
}

void LayoutRunner::Run() {
    if (std::exchange(isRunning, true)) return;
    for (int round = 0; round < MaxRounds; ++round) {
        if (!RunRound()) break;
    }
    isRunning = false;
}

bool LayoutRunner::RunRound() {
    bool hasRun = false;
    // By index: a hook may enable or disable controllers.
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        LayoutController* controller = controllers[i].Get();
        if (!controller || !(controller->isDirty || controller->HasInputChanged())) continue;
        LayOutTree(LayoutRoot(controller->Object()));
        hasRun = true;
    }
    return hasRun;
}

void LayoutRunner::LayOutTree(SceneObject& root) {
    std::vector<Ref<LayoutController>> downward;
    Gather(root, downward);
    const std::vector upward(downward.rbegin(), downward.rend());

    for (const auto& controller : downward) controller->isDirty = false;
    Call(upward, &LayoutController::CalculateHorizontal);
    Call(downward, &LayoutController::LayOutHorizontal);
    Call(upward, &LayoutController::CalculateVertical);
    Call(downward, &LayoutController::LayOutVertical);
    Call(downward, &LayoutController::RememberInput);
}

void LayoutRunner::Call(const std::vector<Ref<LayoutController>>& tree, Hook hook) {
    for (const auto& controller : tree) Guarded([&] { (*controller.*hook)(); });
}

}  // namespace engine
