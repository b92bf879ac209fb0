// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/scene/Component.h"

namespace engine {

class RoutineRunner : public Subsystem<RoutineRunner> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void Step();

    std::size_t Count() const { return runs.size(); }

private:
    friend class Wait;

    void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;
    /// The innermost routine that is executing.
    RoutineRun* executing = nullptr;
};

}  // namespace engine
