// Styled characters set into lines, ready to be measured and drawn.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/canvas/text/RichText.h"
#include "engine/render/Handles.h"

namespace engine {

class Painter;
struct Glyph;

struct TextStyle {
    float fontSize = 0;
    /// A share of the font size. It counts toward the block's width.
    float outlineWidth = 0;
    float wrapWidth = std::numeric_limits<float>::infinity();
    /// What the block may take up. The lines that would pass its height are left out, and a line wider than it is
    /// cut; the last line shown then ends in an ellipsis. The first line stays, however short the room.
    Vector2 bounds = Vector2(std::numeric_limits<float>::infinity());
    /// The text goes on beyond the characters given, so its last line ends in an ellipsis.
    bool isCutShort = false;
};

struct TextPaint {
    Rectangle area;
    /// Of the block in the area, and of each line in the block.
    Vector2 alignment;
    Color color;
    Color outlineColor = colors::Clear;
    std::span<const SpritePtr> spriteSheet;
};

class TextBlock {
public:
    TextBlock() = default;
    TextBlock(std::span<const StyledCharacter> text, const TextStyle& style);

    Vector2 Size() const { return size; }
    float FontSize() const { return style.fontSize; }
    /// A word was wider than a whole line.
    bool HasSplitWord() const { return hasSplitWord; }
    /// Some of the text was left out for the bounds.
    bool IsCut() const { return isCut; }
    Rectangle BoundsIn(const Rectangle& area, Vector2 alignment) const;

    void Paint(const Painter& painter, const TextPaint& paint) const;

private:
    struct Piece {
        StyledCharacter character;
        /// Null for a sprite.
        const Glyph* glyph = nullptr;
        /// From the left end of its line, and down from the top of the block to the baseline.
        Vector2 pen;
        float lineWidth = 0;
    };

    /// From the character at `index` to the next.
    float AdvanceAt(std::span<const StyledCharacter> text, std::size_t index) const;
    /// How many characters go on the line that `text` starts, with the space or line break that ends it.
    std::size_t LineLength(std::span<const StyledCharacter> text);
    float WidthOf(std::span<const StyledCharacter> line) const;
    /// Of the tallest character.
    float EmOf(std::span<const StyledCharacter> line) const;
    void AddLine(std::span<const StyledCharacter> line, bool endsInEllipsis);
    void PlaceLine(std::span<const StyledCharacter> line);
    void PaintGlyph(const Painter& painter, const Piece& piece, Vector2 pen, Color color, float outline) const;
    void PaintSprite(const Painter& painter, const Piece& piece, Vector2 pen, const TextPaint& paint) const;

    TextStyle style;
    std::vector<Piece> pieces;
    Vector2 size;
    bool hasSplitWord = false;
    bool isCut = false;
};

}  // namespace engine
