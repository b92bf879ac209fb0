// The stairs mode's steps, the tray at their top, and the bottles that roll down them and shatter.
#pragma once

#include "engine/data/Config.h"
#include "level/stairs/StairsBottlesData.h"

class StairsBuilder;
class StairsStep;

namespace content {

struct StaircaseParts {
    Prefab<StairsStep> step;
    StairsBottlesData bottles;
    /// Moves with the board, and shows while a staircase does.
    Ref<SceneObject> tray;
};

StaircaseParts MakeStaircaseParts(const engine::Config& config, SceneObject& board);
StairsBuilder& AddStaircase(SceneObject& layout, const StaircaseParts& parts);

}  // namespace content
