#include "engine/canvas/text/Font.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/canvas/text/DistanceField.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int SpreadTexels = static_cast<int>(Font::Spread * Font::TexelsPerEm);
/// FreeType measures in 64ths of a texel.
constexpr float PerTexel = 64;

void Check(FT_Error error) {
    if (error) throw std::runtime_error(fmt::format("Cannot use the font {} (error {})", BRIMO_FONT_PATH, error));
}

/// Follows an outline as FreeType spells it out.
struct Tracer {
    static constexpr int EdgesPerCurve = 10;

    static int Move(const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.pen = tracer.PointOf(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.LineTo(tracer.PointOf(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.Curve(std::array{tracer.pen, tracer.PointOf(control), tracer.PointOf(to)});
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.Curve(std::array{tracer.pen, tracer.PointOf(first), tracer.PointOf(second), tracer.PointOf(to)});
        return 0;
    }

    template <std::size_t N>
    void Curve(const std::array<Vector2, N>& controls) {
        for (int step = 1; step < EdgesPerCurve; ++step) {
            auto points = controls;
            for (std::size_t left = N - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i)
                    points[i] = Lerp(points[i], points[i + 1], float(step) / EdgesPerCurve);
            }
            LineTo(points.front());
        }
        LineTo(controls.back());
    }

    void LineTo(Vector2 point) { edges.push_back({std::exchange(pen, point), point}); }
    Vector2 PointOf(const FT_Vector* point) const { return Vector2(point->x, point->y) / PerTexel - origin; }

    Vector2 origin;
    Vector2 pen;
    std::vector<Edge> edges;
};

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_GlyphSlot Select(FT_UInt index) const {
        Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        return face->glyph;
    }

    /// The glyph's outline in straight pieces, in texels from `origin`.
    std::vector<Edge> Trace(FT_UInt index, Vector2 origin) const {
        Tracer tracer{origin};
        const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic, 0, 0};
        Check(FT_Outline_Decompose(&Select(index)->outline, &steps, &tracer));
        return std::move(tracer.edges);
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
    Check(FT_New_Face(face->library, BRIMO_FONT_PATH, 0, &face->face));
    Check(FT_Set_Pixel_Sizes(face->face, 0, TexelsPerEm));
}

const Glyph& Font::GlyphOf(char32_t character) {
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs[character] = Load(character);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->face, left.index, right.index, FT_KERNING_UNFITTED, &kerning);
    return static_cast<float>(kerning.x) / PerTexel / TexelsPerEm;
}

Glyph Font::Load(char32_t character) const {
    const FT_UInt index = FT_Get_Char_Index(face->face, character);
    if (index == 0 && character != '?') return Load('?');

    FT_GlyphSlot slot = face->Select(index);
    Glyph glyph{index, static_cast<float>(slot->advance.x) / PerTexel / TexelsPerEm};
    if (slot->outline.n_points == 0) return glyph;

    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const Vector2Int min = Vector2Int(glm::floor(Vector2(box.xMin, box.yMin) / PerTexel)) - SpreadTexels;
    const Vector2Int max = Vector2Int(glm::ceil(Vector2(box.xMax, box.yMax) / PerTexel)) + SpreadTexels;
    glyph.field = {Vector2(min) / float(TexelsPerEm), Vector2(max) / float(TexelsPerEm)};
    glyph.sprite = Sprite::FromDistanceField(max - min, SpreadTexels, [face = face, index, min, max] {
        return DistanceFieldOf(face->Trace(index, min), max - min, SpreadTexels);
    });
    return glyph;
}

}  // namespace engine
