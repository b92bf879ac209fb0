// Builds the game's one scene, as a designer would in an editor, and wakes it.
#pragma once

#include "engine/data/Config.h"

namespace content {

/// Throws engine::ConfigError for a bad setting, before anything has woken.
void BuildScene(const engine::Config& config);

}  // namespace content
