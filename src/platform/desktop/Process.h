// What the game needs to know of its Linux process: where its data belongs, and whether it was told to end.
#pragma once

#include <filesystem>

namespace platform {

/// By the XDG convention. Throws StartError when there is no home folder.
std::filesystem::path DefaultDataFolder();

/// From now on SIGINT, SIGTERM and SIGHUP ask the game to quit rather than kill it.
void CatchQuitSignals();
bool WasQuitSignalled();

}  // namespace platform
