// Waits for what happens outside the game's frames: a server, a thread, a child process, a file.
#pragma once

#include <functional>

#include <sys/types.h>

#include "support/Usage.h"

namespace outside {

/// Looks at `condition` until it holds, and between looks runs `frame`, which plays `frameSeconds` of game time. Game
/// time runs at most `usage::FastestPlay` times as fast as real time, so that frames which cost nothing cannot outrun
/// what they wait for on a loaded machine. False when `bound` real seconds went by first.
[[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, const std::function<void()>& frame,
                             double frameSeconds, double bound = usage::OutsideSeconds);

/// Without frames: looks every millisecond. False when `bound` real seconds went by first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double bound = usage::OutsideSeconds);

/// Like fork, but the child is killed when the test's process ends, however it ends, so that a game that it plays or a
/// server that it runs cannot go on without it.
pid_t Fork();

}  // namespace outside
