/*
 * Reads and writes whole files, turning failures into empty optionals or false. Writing goes
 * through PartialFile, which fills a neighbouring ".part" file and renames it over the destination
 * at the end, so readers of the destination do not meet a half-written file.
 */
#include "platform/Files.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/Assets.h"
#include "platform/Device.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> DataFile(std::string_view name) {
    // The length is explicit because the third character is a NUL, where a plain literal would be
    // cut off.
    constexpr std::string_view forbidden("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(forbidden) != name.npos) return std::nullopt;
    return Device().DataFolder() / name;
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadBytes(const fs::path& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        return engine::ReadFile(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> TooLongForARecord(std::uintmax_t bytes) {
    if (bytes <= LargestRecordBytes) return std::nullopt;
    return fmt::format("it is {} bytes long, more than the {} of the longest record", bytes, LargestRecordBytes);
}

std::optional<std::string> ReadRecords(const fs::path& path, std::string& problem) {
    std::error_code error;
    // When the size cannot be read, `problem` stays untouched and ReadBytes decides, which gives
    // none for a missing file.
    if (const auto bytes = fs::file_size(path, error); !error) {
        if (auto tooLong = TooLongForARecord(bytes)) {
            problem = std::move(*tooLong);
            return std::nullopt;
        }
    }
    return ReadBytes(path);
}

bool WriteBytes(const fs::path& path, std::string_view bytes) {
    PartialFile file(path);
    // A failed Append skips Complete, and the destructor then removes the temporary file.
    return file.Append(bytes) && file.Complete();
}

void RemoveFile(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// `temporary` is built from the member, since the parameter of the same name has been moved from
// by then. This relies on `destination` being declared first.
PartialFile::PartialFile(fs::path destination)
    : destination(std::move(destination)),
      temporary(fs::path(this->destination) += ".part"),
      stream(std::make_unique<std::ofstream>(temporary, std::ios::binary)) {}

PartialFile::~PartialFile() {
    if (!isComplete) RemoveFile(temporary);
}

bool PartialFile::Append(std::string_view bytes) {
    return stream->write(bytes.data(), std::ssize(bytes)).good();
}

bool PartialFile::Complete() {
    // Closing flushes the buffer, so a full disk may show only here. It must be checked before the
    // rename, while the old file is still intact.
    stream->close();
    if (stream->fail()) return false;

    std::error_code error;
    fs::rename(temporary, destination, error);
    isComplete = !error;
    return isComplete;
}

}  // namespace platform
