// Files in the data folder. Nothing here throws: a full disk or a missing file is an everyday result.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The longest record that is read from the data folder, a saved value or a file of the stand-ins, in bytes; a longer
/// one is set aside unread. What the game writes stays far below it: the pocket's thousand levels, one record per cell
/// of the board, one per quest, the promotion counters of a few apps, each well under a megabyte. Only a promotion
/// list made to be hostile, a thousand apps with names of kilobytes, could make the game write counters longer; they
/// are then set aside at the next start like any other record, and counting starts again. Below it, a record costs
/// a tenth of a second at most to read.
inline constexpr std::size_t LargestRecordBytes = 4 << 20;
/// What is wrong with a record of that length, or none when it may be read.
std::optional<std::string> TooLongForARecord(std::uintmax_t bytes);

/// The file of that name in the data folder; none for a name that is empty or would lead anywhere else.
std::optional<std::filesystem::path> DataFile(std::string_view name);

bool FileExists(const std::filesystem::path& path);
std::optional<std::string> ReadBytes(const std::filesystem::path& path);
/// A file of records, which is read whole: none when it is absent or cannot be read, and, with what is wrong in
/// `problem`, when it is longer than LargestRecordBytes, which is not read at all.
std::optional<std::string> ReadRecords(const std::filesystem::path& path, std::string& problem);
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
