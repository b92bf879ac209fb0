/*
 * Breaks styled characters into lines, fits them to the bounds and draws them. The constructor
 * does all the layout: it finds where each line ends, trims or cuts it, and places its pieces,
 * growing the block's size line by line. Measuring and placing share one advance function, so a
 * line is drawn as wide as it was measured. Painting only offsets the stored pens, with y pointing
 * up, and draws quads from the glyphs' distance fields. Pieces point at the font's glyphs, which
 * must therefore stay where they are.
 */
#include "engine/canvas/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/canvas/Painter.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// In ems. A line is one em tall.
constexpr float LineGap = 0.16f;
constexpr float BoldWeight = 0.014f;
/// The typeface's own space is too narrow to show between outlined words.
constexpr float ExtraWordSpace = 0.06f;
constexpr float SpriteSize = 1.05f;
constexpr float SpriteAdvance = 1.15f;
/// Room around a shape for its soft edge.
constexpr float EdgeRoom = 0.06f;
/// So that a text given exactly its own width stays on one line.
constexpr float WrapTolerance = 0.05f;
constexpr char32_t Ellipsis = U'\u2026';

// A no-break space is drawn like a space but does not match here, so no line breaks at it.
bool EndsWord(const StyledCharacter& character) {
    return character.code == ' ' || character.code == '\n';
}

/// Number formats use spaces that the typeface lacks.
const Glyph& GlyphOf(char32_t code) {
    const bool isBlank = code < ' ' || code == U'\u00A0' || code == U'\u2009' || code == U'\u202F';
    return Font::Get().GlyphOf(isBlank ? ' ' : code);
}

float WeightOf(const StyledCharacter& character, const Glyph& glyph) {
    return (character.isBold ? BoldWeight : 0) + glyph.weight;
}

/// Scripts written without spaces may break a line between any two of their characters, though not before a mark
/// that closes a phrase.
bool IsWrittenWithoutSpaces(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF01 && code <= 0xFF60) || (code >= 0x20000 && code <= 0x3FFFF);
}

// LineLength offers no break before these marks, so none of them starts a line by way of an
// ordinary break.
bool ClosesPhrase(char32_t code) {
    constexpr std::u32string_view marks =
        U"、。〉》」』】〕〗〙〛ー々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"！），．：；？］｝｠";
    return marks.find(code) != marks.npos;
}

}  // namespace

TextBlock::TextBlock(std::span<const StyledCharacter> text, const TextStyle& style) : style(style) {
    // The next line is measured ahead, because whether this one is the last depends on the next
    // one's height.
    std::size_t length = text.empty() ? 0 : LineLength(text);
    while (!text.empty()) {
        const auto line = text.first(length);
        text = text.subspan(length);
        length = text.empty() ? 0 : LineLength(text);

        // Whether the next line would still fit below this one.
        const float em = EmOf(line);
        const float height = size.y + (size.y > 0 ? LineGap * em : 0) + em;
        const float next = text.empty() ? 0 : (1 + LineGap) * EmOf(text.first(length));
        // With a font size of 20 and a height of 45, the first line ends at 20 and the next needs
        // 23.2 more, which fits. After the second, 43.2 + 23.2 passes the limit, so that line is
        // the last and gets the ellipsis if text remains.
        const bool isLast = text.empty() || height + next > style.bounds.y + WrapTolerance;
        AddLine(line, isLast && (style.isCutShort || !text.empty()));
        if (isLast) break;
    }
}

float TextBlock::AdvanceAt(std::span<const StyledCharacter> text, std::size_t index) const {
    const StyledCharacter& character = text[index];
    const float em = character.scale * style.fontSize;
    if (character.sprite) return SpriteAdvance * em;

    const Glyph& glyph = GlyphOf(character.code);
    // A blank without advance, such as a joiner, must stay at zero and gets no extra word space.
    if (!glyph.sprite) return glyph.advance > 0 ? (glyph.advance + ExtraWordSpace) * em : 0;

    // Sprites have code 0, so they are not kerned, nor are spaces and line breaks. The last
    // character of a span has no neighbour to kern with, so it can measure differently inside a
    // longer text.
    const bool isPair = index + 1 < text.size() && text[index + 1].code > ' ';
    const float kerning = isPair ? Font::Get().Kerning(glyph, GlyphOf(text[index + 1].code)) : 0;
    // The weight thickens a stroke on both sides, hence twice: bold adds 0.028 em to each advance.
    return (glyph.advance + kerning + 2 * WeightOf(character, glyph)) * em;
}

// Returns at least 1 for text that is not empty, which keeps the constructor's loop moving.
// `wordStart` is the latest place where the line may break, and 0 means that there is none yet.
std::size_t TextBlock::LineLength(std::span<const StyledCharacter> text) {
    float width = 2 * style.outlineWidth * style.fontSize;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        if (code == '\n') return i + 1;
        const bool isUnspaced = IsWrittenWithoutSpaces(code);
        // Set before the width is checked, so a character that does not fit moves down itself. A
        // closing mark leaves the break before its predecessor, and the two move down together.
        if (i > 0 && isUnspaced && !ClosesPhrase(code)) wordStart = i;

        width += AdvanceAt(text, i);
        // A space never overflows the line; it may hang over the edge, and AddLine trims it.
        if (EndsWord(text[i])) {
            wordStart = i + 1;
        } else if (i > 0 && width > style.wrapWidth + WrapTolerance) {
            // One word fills the line from its start, so it is split before the character that did
            // not fit.
            hasSplitWord |= wordStart == 0;
            return wordStart > 0 ? wordStart : i;
        }
    }
    return text.size();
}

float TextBlock::WidthOf(std::span<const StyledCharacter> line) const {
    float width = 2 * style.outlineWidth * style.fontSize;
    for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAt(line, i);
    return width;
}

// The line must not be empty, as there would be no largest scale to take.
float TextBlock::EmOf(std::span<const StyledCharacter> line) const {
    return style.fontSize * std::ranges::max(line, {}, &StyledCharacter::scale).scale;
}

// Trimming leaves at least one character, so that an empty line still takes up its height.
void TextBlock::AddLine(std::span<const StyledCharacter> line, bool endsInEllipsis) {
    while (line.size() > 1 && EndsWord(line.back())) line = line.first(line.size() - 1);
    const bool isNarrow = std::isinf(style.bounds.x) || WidthOf(line) <= style.bounds.x + WrapTolerance;
    if (!endsInEllipsis && isNarrow) return PlaceLine(line);

    // As many characters as leave room for the ellipsis, in the style of the last of them.
    isCut = true;
    StyledCharacter ellipsis = line.back();
    ellipsis.code = Ellipsis;
    // A line that ends in a sprite would otherwise show that sprite again in place of the
    // ellipsis.
    ellipsis.sprite.reset();
    // The ellipsis's width already counts the outline on both sides, so the kept characters only
    // add their advances.
    const float room = style.bounds.x - WidthOf(std::span(&ellipsis, 1));
    float width = 0;
    std::size_t kept = 0;
    while (kept < line.size() && width + AdvanceAt(line, kept) <= room) width += AdvanceAt(line, kept++);

    std::vector<StyledCharacter> shown(line.begin(), line.begin() + std::ptrdiff_t(kept));
    while (!shown.empty() && EndsWord(shown.back())) shown.pop_back();
    // The kept characters were kerned against their old neighbours, so the finished line is
    // measured again and loses characters before the ellipsis until it fits. The ellipsis itself
    // stays, even where it is too wide.
    shown.push_back(ellipsis);
    while (shown.size() > 1 && WidthOf(shown) > style.bounds.x + WrapTolerance) shown.erase(shown.end() - 2);
    PlaceLine(shown);
}

void TextBlock::PlaceLine(std::span<const StyledCharacter> line) {
    const float em = EmOf(line);
    const float gap = size.y > 0 ? LineGap * em : 0;
    // Centres the capitals in the line. If they were 0.7 em high at a size of 20, the baseline
    // would lie 17 below the line's top, leaving 3 free above and below them.
    const float baseline = size.y + gap + em * (1 + Font::Get().CapHeight()) / 2;
    const float rim = style.outlineWidth * style.fontSize;

    const std::size_t first = pieces.size();
    float x = rim;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const StyledCharacter& character = line[i];
        const Glyph* glyph = character.sprite ? nullptr : &GlyphOf(character.code);
        // Blanks get no piece and only move the pen.
        if (!glyph || glyph->sprite) pieces.push_back({character, glyph, {x, -baseline}});
        x += AdvanceAt(line, i);
    }
    // The width is known only once the whole line is placed, so its pieces receive it afterwards.
    for (auto& piece : std::span(pieces).subspan(first)) piece.lineWidth = x + rim;
    size = {std::max(size.x, x + rim), size.y + gap + em};
}

Rectangle TextBlock::BoundsIn(const Rectangle& area, Vector2 alignment) const {
    // An alignment of 0.5 centres: a block 120 wide in an area of 200 starts 40 in. A block larger
    // than its area then sticks out equally on both sides.
    const Vector2 min = area.min + (area.Size() - size) * alignment;
    return {min, min + size};
}

void TextBlock::Paint(const Painter& painter, const TextPaint& paint) const {
    const Rectangle bounds = BoundsIn(paint.area, paint.alignment);
    const auto penOf = [&](const Piece& piece) {
        // Shorter lines are shifted within the block by the same alignment.
        return Vector2(bounds.min.x + (size.x - piece.lineWidth) * paint.alignment.x, bounds.max.y) + piece.pen;
    };

    // All outlines go under all letters, or each would bite into its neighbour. They, and the shadow, fade sooner than
    // the letters, which would otherwise turn muddy as the dark shows through them.
    const bool hasOutline = style.outlineWidth > 0 && paint.outlineColor.a > 0;
    const float fade = paint.color.a * painter.Opacity();
    // With the text's opacity at 0.5, and the painter and outline colour opaque, the letters get
    // 0.5, the outline 0.25 and its shadow 0.0625.
    const float outlineAlpha = paint.outlineColor.a * paint.color.a * (painter.IsShadow() ? fade * fade * fade : fade);
    if (hasOutline) {
        for (const auto& piece : pieces) {
            if (!piece.glyph) continue;
            PaintGlyph(painter, piece, penOf(piece), paint.outlineColor.WithAlpha(outlineAlpha), style.outlineWidth);
        }
        // The outlines are wider than the letters and already give the shadow its full shape.
        if (painter.IsShadow()) return;
    }

    for (const auto& piece : pieces) {
        const auto& tagColor = piece.character.color;
        // A tag's colour keeps its own opacity but still fades with the label.
        const Color color = tagColor ? tagColor->WithAlpha(tagColor->a * paint.color.a) : paint.color;
        if (piece.glyph) {
            PaintGlyph(painter, piece, penOf(piece), color, 0);
        } else {
            PaintSprite(painter, piece, penOf(piece), paint);
        }
    }
}

void TextBlock::PaintGlyph(const Painter& painter, const Piece& piece, Vector2 pen, Color color, float outline) const {
    const float em = style.fontSize * piece.character.scale;
    const float weight = WeightOf(piece.character, *piece.glyph) + outline;
    const Rectangle& field = piece.glyph->field;
    // Trims the margin of the field that the stroke does not reach, which saves drawing empty
    // pixels. At weight 0 that is 0.1875 - 0.06 = 0.1275 em per side; a heavy outline uses the
    // whole field.
    const float unused = std::max(0.0f, Font::Spread - weight - EdgeRoom);
    // Shifted by the letter's weight without the outline, so that a letter and its outline share
    // one centre.
    pen.x += WeightOf(piece.character, *piece.glyph) * em;

    const Rectangle rect{pen + (field.min + unused) * em, pen + (field.max - unused) * em};
    Quad quad = QuadOver(rect, color, piece.glyph->sprite.get());
    // The texture coordinates shrink by the same share as the rectangle, or the glyph would be
    // stretched.
    quad.SetUvs({unused / field.Size(), 1.0f - unused / field.Size()});
    quad.weight = weight * Font::TexelsPerEm;
    painter.Draw(quad);
}

void TextBlock::PaintSprite(const Painter& painter, const Piece& piece, Vector2 pen, const TextPaint& paint) const {
    // A negative number turns into a huge index here, which the bounds check then rejects.
    const auto index = static_cast<std::size_t>(*piece.character.sprite);
    if (index >= paint.spriteSheet.size() || !paint.spriteSheet[index]) return;

    const Sprite& sprite = *paint.spriteSheet[index];
    const float em = style.fontSize * piece.character.scale;
    const Vector2 center = pen + Vector2(SpriteAdvance, Font::Get().CapHeight()) * em / 2.0f;
    // The longer side becomes SpriteSize and the proportions stay: at an em of 20, a sprite of 64
    // by 32 is drawn 21 by 10.5.
    const Vector2 half = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) * SpriteSize * em / 2.0f;
    painter.Draw(QuadOver({center - half, center + half}, colors::White.WithAlpha(paint.color.a), &sprite));
}

}  // namespace engine
