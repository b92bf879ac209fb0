// Finds the files that ship with the program, from any working directory, in the build tree or installed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The folder that holds assets/ and config/.
const std::filesystem::path& ShippedFolder();
/// For example AssetPath("sprites/coin.svg").
std::filesystem::path AssetPath(std::string_view name);
/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace engine
