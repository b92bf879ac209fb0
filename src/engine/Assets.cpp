/*
 * Locates the shipped files from the place of the running program and reads them whole.
 */
#include "engine/Assets.h"

#include <fstream>
#include <sstream>

namespace engine {

const std::filesystem::path& ShippedFolder() {
    // Worked out at the first call and then kept, so the returned reference stays valid.
    static const auto folder = [] {
        const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // Without assets beside it, a program in /usr/bin looks in /usr/share/brimo-merge.
        return std::filesystem::exists(beside / "assets") ? beside : beside.parent_path() / "share" / "brimo-merge";
    }();
    return folder;
}

std::filesystem::path AssetPath(std::string_view name) {
    return ShippedFolder() / "assets" / name;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
