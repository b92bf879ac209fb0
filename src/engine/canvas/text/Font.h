// The game's one typeface. Measures are in ems; a glyph's distance field is only worked out when it is first drawn.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/render/Handles.h"

namespace engine {

struct Glyph {
    unsigned index = 0;
    float advance = 0;
    /// What the distance field covers, from the pen on the baseline: the shape, and Font::Spread on every side.
    Rectangle field;
    /// Null for a blank.
    SpritePtr sprite;
};

class Font {
public:
    static constexpr int TexelsPerEm = 64;
    /// How far the distance fields reach beyond their shapes.
    static constexpr float Spread = 0.1875f;

    /// The first call reads the font's file, and throws without it.
    static Font& Get();

    /// A question mark for a character that the typeface lacks.
    const Glyph& GlyphOf(char32_t character);
    /// What to add to the advance between this pair.
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapHeight() { return GlyphOf('H').field.max.y - Spread; }

private:
    struct Face;

    Font();
    Glyph Load(char32_t character) const;

    std::shared_ptr<Face> face;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
