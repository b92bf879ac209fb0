// The system's typefaces that stand in for the characters that the game's own lacks, found through fontconfig.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::string path;
    /// The face's number in a collection.
    int index = 0;
};

class FontFallbacks {
public:
    /// Asks fontconfig for the installed typefaces in order of preference, and logs which of the preferred ones are
    /// missing.
    FontFallbacks();
    ~FontFallbacks();

    /// The first outline typeface that has the character; none when no installed one has it.
    std::optional<FontFile> Find(char32_t character) const;

private:
    struct Catalogue;

    std::unique_ptr<Catalogue> catalogue;
};

}  // namespace engine
