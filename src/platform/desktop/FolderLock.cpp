#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Platform.h"

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // The folder itself is locked, not a file in it, so that a read-only folder can be locked too.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw StartError(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StartError(fmt::format("Another copy of the game is already using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace platform
