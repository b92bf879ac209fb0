// Keeps a second copy of the game out of the data folder. The system lifts the lock however the process ends.
#pragma once

#include <filesystem>

namespace platform {

class FolderLock {
public:
    /// Creates the folder when it is missing. Throws StartError when it cannot be opened or is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace platform
