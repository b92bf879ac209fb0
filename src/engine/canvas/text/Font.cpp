#include "engine/canvas/text/Font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int SpreadTexels = static_cast<int>(Font::Spread * Font::TexelsPerEm);
/// FreeType measures in 64ths of a texel.
constexpr float PerTexel = 64;

void Check(FT_Error error) {
    if (error) throw std::runtime_error(fmt::format("Cannot use the font {} (error {})", BRIMO_FONT_PATH, error));
}

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_GlyphSlot Select(FT_UInt index) const {
        Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        return face->glyph;
    }

    /// The texels from `origin` on, bottom row first.
    std::vector<std::uint8_t> RenderField(FT_UInt index, Vector2Int origin, Vector2Int size) const {
        const FT_GlyphSlot slot = Select(index);
        Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));

        const FT_Bitmap& bitmap = slot->bitmap;
        std::vector<std::uint8_t> texels(std::size_t(size.x) * size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const int column = origin.x + x - slot->bitmap_left;
                const int row = slot->bitmap_top - 1 - (origin.y + y);
                if (column < 0 || row < 0 || column >= int(bitmap.width) || row >= int(bitmap.rows)) continue;
                texels[y * size.x + x] = bitmap.buffer[row * bitmap.pitch + column];
            }
        }
        return texels;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : face(std::make_shared<Face>()) {
    Check(FT_Init_FreeType(&face->library));
    Check(FT_Property_Set(face->library, "sdf", "spread", &SpreadTexels));
    Check(FT_New_Face(face->library, BRIMO_FONT_PATH, 0, &face->face));
    Check(FT_Set_Pixel_Sizes(face->face, 0, TexelsPerEm));
}

const Glyph& Font::GlyphOf(char32_t character) {
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs[character] = Load(character);
}

Glyph Font::Load(char32_t character) const {
    const FT_UInt index = FT_Get_Char_Index(face->face, character);
    if (index == 0 && character != '?') return Load('?');

    const FT_GlyphSlot slot = face->Select(index);
    Glyph glyph{static_cast<float>(slot->advance.x) / PerTexel / TexelsPerEm};
    if (slot->outline.n_points == 0) return glyph;

    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const Vector2Int min = Vector2Int(glm::floor(Vector2(box.xMin, box.yMin) / PerTexel)) - SpreadTexels;
    const Vector2Int max = Vector2Int(glm::ceil(Vector2(box.xMax, box.yMax) / PerTexel)) + SpreadTexels;
    glyph.field = {Vector2(min) / float(TexelsPerEm), Vector2(max) / float(TexelsPerEm)};
    glyph.sprite = Sprite::FromDistanceField(
        max - min, SpreadTexels, [face = face, index, min, max] { return face->RenderField(index, min, max - min); });
    return glyph;
}

}  // namespace engine
