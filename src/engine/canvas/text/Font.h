// The game's one typeface, and the system's typefaces for the characters that it lacks. Measures are in ems; a glyph's
// distance field is only worked out when it is first drawn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Handles.h"

namespace engine {

struct Glyph {
    /// Within its typeface: 0 is the game's own, the others are fallbacks.
    unsigned index = 0;
    std::size_t typeface = 0;
    float advance = 0;
    /// What the distance field covers, from the pen on the baseline: the shape, and Font::Spread on every side.
    Rectangle field;
    /// Null for a blank.
    SpritePtr sprite;
    /// In ems, added to every stroke: a fallback without a bold face is made as heavy as the game's own.
    float weight = 0;
    /// No installed typeface has the character: the sprite is a box.
    bool isMissing = false;
};

class FontFallbacks;
struct FontFile;

class Font {
public:
    static constexpr int TexelsPerEm = 64;
    /// How far the distance fields reach beyond their shapes.
    static constexpr float Spread = 0.1875f;

    /// The first call reads the font's file, and throws without it.
    static Font& Get();

    /// A character that the game's typeface lacks comes from the first fallback that has it; one that no installed
    /// typeface has is a box. One that is never drawn, such as a variation selector or a joiner, takes no room.
    const Glyph& GlyphOf(char32_t character);
    /// What to add to the advance between this pair.
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapHeight() { return GlyphOf('H').field.max.y - Spread; }

private:
    struct Face;

    Font();
    ~Font();
    Glyph Load(char32_t character);
    Glyph Shape(std::size_t typeface, unsigned index) const;
    /// The fallback typeface's number, or none when its file cannot be read.
    std::optional<std::size_t> TypefaceOf(const FontFile& file);
    const Glyph& Box();

    std::vector<std::shared_ptr<Face>> faces;
    std::map<std::pair<std::string, int>, std::optional<std::size_t>> opened;
    std::unique_ptr<FontFallbacks> fallbacks;
    std::optional<Glyph> box;
    bool hasToldOfMissing = false;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
