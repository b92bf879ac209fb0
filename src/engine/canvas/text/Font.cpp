/*
 * Makes glyphs on first use and keeps them by character. Load tries the main typeface, then a
 * fallback file, and at last the box that stands for a missing character. Shape measures a glyph
 * at once, but gives its sprite a function that traces the outline and computes the distance
 * field. A glyph's typeface is its place in the list of faces, where 0 is the main one, so that
 * order must not change.
 */
#include "engine/canvas/text/Font.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/Log.h"
#include "engine/canvas/text/DistanceField.h"
#include "engine/canvas/text/FontFallbacks.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int SpreadTexels = static_cast<int>(Font::Spread * Font::TexelsPerEm);
/// FreeType measures in 64ths of a texel.
constexpr float PerTexel = 64;
/// In ems.
constexpr float FallbackBoldness = 0.03f;

/// Characters that are never drawn: joiners, variation selectors, direction marks and the like. Emoji modifiers go with
/// them, since the typefaces' emoji have one colour.
bool IsNeverDrawn(char32_t code) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0x1F3FB, 0x1F3FF}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(ranges, [=](const auto& range) { return code >= range.first && code <= range.second; });
}

/// Follows an outline as FreeType spells it out.
struct Tracer {
    static constexpr int EdgesPerCurve = 10;

    // Starts a new loop without adding an edge. FreeType itself draws the line that closes each
    // loop. Returning 0 tells it to go on; any other value would stop the trace.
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
            // De Casteljau's method: blending neighbours until one point is left. Halfway along
            // (0,0), (1,2), (2,0) the points become (0.5,1) and (1.5,1), then (1,1).
            for (std::size_t left = N - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i)
                    points[i] = Lerp(points[i], points[i + 1], float(step) / EdgesPerCurve);
            }
            LineTo(points.front());
        }
        // The given end point is used as it is, so rounding cannot leave a gap in the loop.
        LineTo(controls.back());
    }

    // The edge runs from the old pen position, which the exchange replaces with the new point.
    void LineTo(Vector2 point) { edges.push_back({std::exchange(pen, point), point}); }
    Vector2 PointOf(const FT_Vector* point) const { return Vector2(point->x, point->y) / PerTexel - origin; }

    Vector2 origin;
    Vector2 pen;
    std::vector<Edge> edges;
};

/// FreeType's own state, which each typeface holds on to.
struct Library {
    Library() {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start FreeType");
    }
    ~Library() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
};

}  // namespace

struct Font::Face {
    Face(std::shared_ptr<Library> library, std::string path, int index)
        : library(std::move(library)), path(std::move(path)) {
        Check(FT_New_Face(this->library->library, this->path.c_str(), index, &face));
        // A width of 0 means the same as the height.
        Check(FT_Set_Pixel_Sizes(face, 0, TexelsPerEm));
    }
    // This runs before the library member is released, so FreeType outlives each face that it
    // opened.
    ~Face() { FT_Done_Face(face); }

    void Check(FT_Error error) const {
        if (error) throw std::runtime_error(fmt::format("Cannot use the font {} (error {})", path, error));
    }

    // The slot belongs to the face and is overwritten by the next load, so use it before selecting
    // another glyph. Hinting is off to keep the outline's true shape.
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

    std::shared_ptr<Library> library;
    std::string path;
    FT_Face face = nullptr;
};

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() {
    faces.push_back(std::make_shared<Face>(std::make_shared<Library>(), BRIMO_FONT_PATH, 0));
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    const auto found = glyphs.find(character);
    // The right side of the assignment runs first, so if Load throws, no empty glyph is left
    // behind.
    return found != glyphs.end() ? found->second : glyphs[character] = Load(character);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // Glyph indices only mean something within their own typeface, and a box has none.
    if (left.typeface != right.typeface || left.isMissing || right.isMissing) return 0;
    FT_Vector kerning{};
    // Unfitted kerning keeps fractions of a texel, which suits text drawn at other sizes.
    FT_Get_Kerning(faces[left.typeface]->face, left.index, right.index, FT_KERNING_UNFITTED, &kerning);
    return static_cast<float>(kerning.x) / PerTexel / TexelsPerEm;
}

Glyph Font::Load(char32_t character) {
    if (IsNeverDrawn(character)) return {};
    // FreeType gives index 0 for a character that the typeface lacks.
    if (const FT_UInt index = FT_Get_Char_Index(faces.front()->face, character)) return Shape(0, index);

    // Created only once a character is missing from the main typeface.
    if (!fallbacks) fallbacks = std::make_unique<FontFallbacks>();
    if (const auto file = fallbacks->Find(character)) {
        const auto typeface = TypefaceOf(*file);
        // The file may fail to open or turn out to lack the character; either way the box is used.
        const FT_UInt index = typeface ? FT_Get_Char_Index(faces[*typeface]->face, character) : 0;
        if (index) return Shape(*typeface, index);
    }
    // Warns for the first missing character only.
    if (!std::exchange(hasToldOfMissing, true))
        Log::Warning("No installed font has the character U+{:04X}: it and any others like it show as boxes",
                     std::uint32_t(character));
    return Box();
}

Glyph Font::Shape(std::size_t typeface, unsigned index) const {
    const auto& face = faces[typeface];
    FT_GlyphSlot slot = face->Select(index);
    Glyph glyph{index, typeface, static_cast<float>(slot->advance.x) / PerTexel / TexelsPerEm};
    // A space, for example, has an advance but nothing to draw.
    if (slot->outline.n_points == 0) return glyph;
    // Fallback typefaces that are not bold already are thickened.
    if (typeface > 0 && !(face->face->style_flags & FT_STYLE_FLAG_BOLD)) glyph.weight = FallbackBoldness;

    FT_BBox box;
    // This box also encloses the curves' control points, so it may be larger than the shape but
    // does not cut it.
    FT_Outline_Get_CBox(&slot->outline, &box);
    // Rounded outward to whole texels: 100 to 700 in 64ths becomes 1 to 11. The spread is then
    // added on both sides to leave room for the field's falloff.
    const Vector2Int min = Vector2Int(glm::floor(Vector2(box.xMin, box.yMin) / PerTexel)) - SpreadTexels;
    const Vector2Int max = Vector2Int(glm::ceil(Vector2(box.xMax, box.yMax) / PerTexel)) + SpreadTexels;
    glyph.field = {Vector2(min) / float(TexelsPerEm), Vector2(max) / float(TexelsPerEm)};
    // The function holds its own share of the face, so it stays usable when the list of faces
    // grows. It loads the glyph again by index, because the slot may hold another one by then.
    glyph.sprite = Sprite::FromDistanceField(max - min, SpreadTexels, [face, index, min, max] {
        return DistanceFieldOf(face->Trace(index, min), max - min, SpreadTexels);
    });
    return glyph;
}

std::optional<std::size_t> Font::TypefaceOf(const FontFile& file) {
    // The entry is made before the file is opened and stays after a failure, so a bad file is
    // neither tried nor reported again.
    const auto [found, isNew] = opened.try_emplace({file.path, file.index});
    if (!isNew) return found->second;
    try {
        faces.push_back(std::make_shared<Face>(faces.front()->library, file.path, file.index));
        found->second = faces.size() - 1;
    } catch (const std::runtime_error& error) {
        Log::Warning("{}: the characters that it would show are boxes", error.what());
    }
    return found->second;
}

const Glyph& Font::Box() {
    if (box) return *box;

    // An upright frame as tall as the capitals, in texels from the field's corner.
    constexpr float Width = 0.5f;
    constexpr float Stroke = 0.08f;
    constexpr float Bearing = 0.08f;
    const float height = CapHeight();
    const Vector2Int size = Vector2Int(glm::ceil(Vector2(Width, height) * float(TexelsPerEm))) + 2 * SpreadTexels;
    const auto frame = [](Vector2 min, Vector2 max, bool isHole) {
        std::vector<Vector2> corners{min, {max.x, min.y}, max, {min.x, max.y}};
        // Running the hole the other way round cancels the winding: across the middle of the box
        // it goes -1 in the left stroke, 0 in the hole, -1 in the right stroke and 0 outside.
        if (isHole) std::ranges::reverse(corners);
        std::vector<Edge> edges;
        for (std::size_t i = 0; i < corners.size(); ++i) edges.push_back({corners[i], corners[(i + 1) % 4]});
        return edges;
    };
    const Vector2 outerMin(SpreadTexels);
    const Vector2 outerMax = outerMin + Vector2(Width, height) * float(TexelsPerEm);
    auto edges = frame(outerMin, outerMax, false);
    std::ranges::copy(frame(outerMin + Stroke * TexelsPerEm, outerMax - Stroke * TexelsPerEm, true),
                      std::back_inserter(edges));

    box = Glyph{.advance = Width + 2 * Bearing, .isMissing = true};
    // The field starts one spread before the frame, which puts the frame's own corner on the
    // baseline, one bearing from the pen. The advance is 0.5 + 2 * 0.08 = 0.66 em.
    box->field = {Vector2(Bearing, 0) - Spread, Vector2(Bearing, 0) + Vector2(size) / float(TexelsPerEm) - Spread};
    box->sprite = Sprite::FromDistanceField(size, SpreadTexels,
                                            [edges, size] { return DistanceFieldOf(edges, size, SpreadTexels); });
    return *box;
}

}  // namespace engine
