// A fresh folder that goes, with all that is in it, when this does.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

class TemporaryFolder {
public:
    TemporaryFolder() {
        auto name = (std::filesystem::temp_directory_path() / "brimo-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
