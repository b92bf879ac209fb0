// Keeps the enabled layout controllers, and runs the hooks of those that have changed.
#pragma once

#include <vector>

#include "engine/Subsystem.h"
#include "engine/canvas/Layout.h"

namespace engine {

class LayoutRunner : public Subsystem<LayoutRunner> {
public:
    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);

    /// Does nothing when called from within a hook.
    void Run();

private:
    using Hook = void (LayoutController::*)();

    bool RunRound();
    static void LayOutTree(SceneObject& root);
    static void Call(const std::vector<Ref<LayoutController>>& tree, Hook hook);

    std::vector<Ref<LayoutController>> controllers;
    bool isRunning = false;
};

}  // namespace engine
