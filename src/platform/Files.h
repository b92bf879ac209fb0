// Files in the data folder. Nothing here throws: a full disk or a missing file is an everyday result.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file of that name in the data folder; none for a name that is empty or would lead anywhere else.
std::optional<std::filesystem::path> DataFile(std::string_view name);

bool FileExists(const std::filesystem::path& path);
std::optional<std::string> ReadBytes(const std::filesystem::path& path);
/// Replaces the file whole, or not at all.
[[nodiscard]] bool WriteBytes(const std::filesystem::path& path, std::string_view bytes);
void RemoveFile(const std::filesystem::path& path);

}  // namespace platform
