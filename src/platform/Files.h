// Files in the data folder. Nothing here throws: a full disk or a missing file is an everyday result.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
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

/// A file that is written under a temporary name, and leaves nothing behind unless it is completed.
class PartialFile {
public:
    explicit PartialFile(std::filesystem::path destination);
    ~PartialFile();

    [[nodiscard]] bool Append(std::string_view bytes);
    [[nodiscard]] bool Complete();

private:
    std::filesystem::path destination;
    std::filesystem::path temporary;
    std::unique_ptr<std::ofstream> stream;
    bool isComplete = false;
};

}  // namespace platform
