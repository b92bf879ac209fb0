// Reads UTF-8 text with tags into characters that each carry their style.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    /// Set for a picture of the sprite sheet, which stands in place of a character.
    std::optional<int> sprite;
    /// None for the label's own.
    std::optional<Color> color;
    /// A multiple of the label's font size.
    float scale = 1;
    bool isBold = false;
};

/// Bytes that are not UTF-8 give a question mark each. Reading stops after `most` characters.
std::vector<StyledCharacter> ReadPlainText(std::string_view text, std::size_t most = SIZE_MAX);
/// `fontSize` is what the numbers of <size> tags are compared with. A tag that is not understood stays as text.
std::vector<StyledCharacter> ReadRichText(std::string_view text, float fontSize, std::size_t most = SIZE_MAX);

}  // namespace engine
