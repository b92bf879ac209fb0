#include "engine/canvas/Label.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/text/TextBlock.h"

namespace engine {
namespace {

constexpr float WidestOutline = 0.15f;
/// Wrapped text is tried smaller and smaller by this factor.
constexpr float ShrinkStep = 0.96f;
constexpr float FitTolerance = 0.1f;

}  // namespace

struct Label::Cache {
    std::optional<TextBlock> block;
    /// The size of the text area that the block was set for.
    Vector2 room;
};

Label::Label(std::string text, float fontSize)
    : text(std::move(text)), fontSize(fontSize), cache(std::make_unique<Cache>()) {}

Label::~Label() = default;

void Label::SetSpriteSheet(std::vector<SpritePtr> sprites) {
    CanvasSystem::Current().spriteSheet = std::move(sprites);
}

void Label::SetText(std::string newText) {
    Change(text, std::move(newText));
}

void Label::SetMargins(Margins newMargins) {
    margins = newMargins;
    Invalidate();
}

void Label::SetOutline(Color color, float width) {
    outlineColor = color;
    Change(outlineWidth, std::clamp(width, 0.0f, WidestOutline));
}

Rectangle Label::TextBounds() const {
    return Block().BoundsIn(TextArea(), alignment);
}

float Label::FittedFontSize() const {
    return Block().FontSize();
}

float Label::PreferredLength(LayoutAxis axis) const {
    const bool wraps = isWrapping && axis == Vertical;
    const bool isSameAsShown = minimumSize <= 0 && wraps == isWrapping;
    const Vector2 size = isSameAsShown ? Block().Size() : Set(fontSize, wraps).Size();
    return axis == Horizontal ? size.x + margins.left + margins.right : size.y + margins.top + margins.bottom;
}

void Label::Paint(Painter& painter) const {
    Block().Paint(painter, {TextArea(), alignment, GetColor(), outlineColor, CanvasSystem::Current().spriteSheet});
}

void Label::OnResized() {
    if (isWrapping) MarkLayoutDirty(Object());
}

void Label::Invalidate() {
    cache->block.reset();
    MarkLayoutDirty(Object());
}

Rectangle Label::TextArea() const {
    const Rectangle rect = Rect().LocalRect();
    return {rect.min + Vector2(margins.left, margins.bottom), rect.max - Vector2(margins.right, margins.top)};
}

TextBlock Label::Set(float size, bool wraps) const {
    TextStyle style{size, outlineWidth};
    if (wraps) style.wrapWidth = TextArea().Width();
    return {isRichText ? ReadRichText(text, fontSize) : ReadPlainText(text), style};
}

TextBlock Label::SetToFit() const {
    const Vector2 room = TextArea().Size();
    TextBlock block = Set(fontSize, isWrapping);
    while (minimumSize > 0 && block.FontSize() > minimumSize) {
        const Vector2 excess = block.Size() - room;
        if (std::max(excess.x, excess.y) <= FitTolerance && !block.HasSplitWord()) break;

        const Vector2 share = room / glm::max(block.Size(), FitTolerance);
        const float factor = isWrapping ? ShrinkStep : std::min(share.x, share.y);
        block = Set(std::max(minimumSize, block.FontSize() * factor), isWrapping);
    }
    return block;
}

const TextBlock& Label::Block() const {
    const bool dependsOnRoom = isWrapping || minimumSize > 0;
    const Vector2 room = dependsOnRoom ? TextArea().Size() : Vector2();
    if (!cache->block || cache->room != room) *cache = {SetToFit(), room};
    return *cache->block;
}

}  // namespace engine
