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
/// one is set aside unread. The longest that the game writes are the promotion counters, "CrossAppAds.Data": they are
/// read up to twice the apps of one promotion list, whose names come from lists taken up to 8 MiB each, so they stay
/// under 16 MiB. Every other record stays under a megabyte: the pocket's thousand levels, one record per cell of the
/// board, one per quest. Four times the longest, so that nothing the game writes comes near it, and a list that only
/// its first entries are read of stays cheap below it.
inline constexpr std::size_t LargestRecordBytes = 64 << 20;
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
