#include "engine/canvas/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/TextBlock.h"

namespace engine {
namespace {

constexpr float WidestOutline = 0.15f;
/// Wrapped text is tried smaller and smaller by this factor.
constexpr float ShrinkStep = 0.96f;
constexpr float FitTolerance = 0.1f;
/// In ems, less than any character of the game's typeface takes beside the next one. A narrower one of a fallback only
/// brings the ellipsis sooner.
constexpr float NarrowestCharacter = 0.15f;
/// So that a rectangle that has no size yet still measures a text by more than its first letters.
constexpr float FewestCharacters = 256;
constexpr float MostCharactersEver = 1e6f;

}  // namespace

struct Label::Cache {
    struct Measure {
        Vector2 size;
        float wrapWidth = 0;
    };

    std::optional<std::vector<StyledCharacter>> characters;
    /// What the characters were read up to, and whether the text goes on beyond them.
    std::size_t most = 0;
    bool isCutShort = false;
    std::optional<TextBlock> block;
    /// The size of the text area that the block was set for.
    Vector2 room;
    /// At the full font size, for the layout: on one line, and wrapped.
    std::optional<Measure> unwrapped;
    std::optional<Measure> wrapped;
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
    const bool isSameAsShown = minimumSize <= 0 && !endsInEllipsis && wraps == isWrapping;
    Vector2 size;
    if (isSameAsShown) {
        size = Block().Size();
    } else {
        const float wrapWidth = wraps ? TextArea().Width() : 0;
        auto& measure = wraps ? cache->wrapped : cache->unwrapped;
        if (!measure || measure->wrapWidth != wrapWidth) measure = {Set(fontSize, wraps).Size(), wrapWidth};
        size = measure->size;
    }
    return axis == Horizontal ? size.x + margins.left + margins.right : size.y + margins.top + margins.bottom;
}

void Label::Paint(Painter& painter) const {
    Block().Paint(painter, {TextArea(), alignment, GetColor(), outlineColor, CanvasSystem::Current().spriteSheet});
}

void Label::OnResized() {
    if (isWrapping) MarkLayoutDirty(Object());
}

void Label::Invalidate() {
    *cache = {};
    MarkLayoutDirty(Object());
}

Rectangle Label::TextArea() const {
    const Rectangle rect = Rect().LocalRect();
    return {rect.min + Vector2(margins.left, margins.bottom), rect.max - Vector2(margins.right, margins.top)};
}

std::size_t Label::MostCharacters() const {
    if (!endsInEllipsis) return SIZE_MAX;
    const float smallest = std::max(1.0f, minimumSize > 0 ? std::min(minimumSize, fontSize) : fontSize);
    const Vector2 room = glm::max(TextArea().Size(), 0.0f);
    const float perLine = std::floor(room.x / (NarrowestCharacter * smallest)) + 1;
    const float lines = std::floor(room.y / smallest) + 1;
    return static_cast<std::size_t>(std::clamp(perLine * lines, FewestCharacters, MostCharactersEver));
}

const std::vector<StyledCharacter>& Label::Characters() const {
    const std::size_t most = MostCharacters();
    if (cache->characters && cache->most == most) return *cache->characters;

    // One more tells whether the text goes on.
    const std::size_t read = most == SIZE_MAX ? most : most + 1;
    auto characters = isRichText ? ReadRichText(text, fontSize, read) : ReadPlainText(text, read);
    cache->isCutShort = characters.size() > most;
    if (cache->isCutShort) characters.resize(most);
    cache->most = most;
    return *(cache->characters = std::move(characters));
}

TextBlock Label::Set(float size, bool wraps, Vector2 bounds) const {
    const auto& characters = Characters();
    TextStyle style{size, outlineWidth};
    if (wraps) style.wrapWidth = TextArea().Width();
    style.bounds = bounds;
    style.isCutShort = cache->isCutShort;
    return {characters, style};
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
    if (!endsInEllipsis) return block;

    const auto excess = [&] {
        const Vector2 excess = block.Size() - room;
        return std::max(excess.x, excess.y);
    };
    if (excess() <= FitTolerance && !cache->isCutShort) return block;
    block = Set(block.FontSize(), isWrapping, room);
    if (excess() <= FitTolerance) return block;

    // A character too large for the room, such as one of a <size> tag, makes the whole text smaller still.
    const Vector2 share = room / glm::max(block.Size(), FitTolerance);
    return Set(block.FontSize() * std::min(share.x, share.y), isWrapping, room);
}

const TextBlock& Label::Block() const {
    const bool dependsOnRoom = isWrapping || minimumSize > 0 || endsInEllipsis;
    const Vector2 room = dependsOnRoom ? TextArea().Size() : Vector2();
    if (!cache->block || cache->room != room) {
        cache->block = SetToFit();
        cache->room = room;
        ++timesSet;
    }
    return *cache->block;
}

}  // namespace engine
