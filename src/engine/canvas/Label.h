// Text in a rectangle, sharp at any size. It takes the tags <color=#RRGGBB> or <color=yellow>, <b>, <size=28> or
// <size=80%>, and <sprite=0>; anything else in angle brackets is shown as it stands.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Handles.h"

namespace engine {

class TextBlock;
struct StyledCharacter;

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The text is set only when somebody draws or measures it, and again only once it or its room has changed. Lines are
/// centred on their capitals, so one line stands in the visual middle of its rectangle. Text that does not fit
/// overflows, unless it ends in an ellipsis.
class Label : public Graphic, public LayoutSource {
public:
    explicit Label(std::string text = {}, float fontSize = 36);
    ~Label() override;

    /// The pictures of the <sprite> tag, by index, for all labels of the running engine.
    static void SetSpriteSheet(std::vector<SpritePtr> sprites);

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    /// Canvas units to the em; capitals are about three quarters as tall.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Change(fontSize, size); }

    /// An engine::anchor point; the centre at first.
    Vector2 Alignment() const { return alignment; }
    void SetAlignment(Vector2 point) { alignment = point; }

    /// Breaks lines between words at the rectangle's width. Off at first.
    void SetWrapping(bool wraps) { Change(isWrapping, wraps); }
    /// Lets the text shrink, no further than to this font size, until it fits with its outline. 0, as at first, is off.
    void SetShrinkToFit(float minFontSize) { Change(minimumSize, minFontSize); }
    /// On at first.
    void SetRichText(bool isRich) { Change(isRichText, isRich); }
    /// Keeps the text within the rectangle, as a text from outside the game must be: once it has shrunk as far as it
    /// may, the lines that do not fit are left out and the last one shown ends in an ellipsis, as does a line that is
    /// too wide. Only as many characters are read as the rectangle could ever show. Off at first.
    void SetEllipsis(bool isOn) { Change(endsInEllipsis, isOn); }

    const Margins& GetMargins() const { return margins; }
    void SetMargins(Margins newMargins);

    /// `width` is a share of the font size, up to 0.15; 0.1 is a bold rim. SetColor does not tint it, but SetAlpha
    /// fades it.
    void SetOutline(Color color, float width);

    /// Of the text as it is set now, in the rectangle's local space; empty without text.
    Rectangle TextBounds() const;
    /// The font size in use, once the text has shrunk to fit.
    float FittedFontSize() const;
    /// How many times the text has been set so far, which it is only when it or its room has changed.
    int TimesSet() const { return timesSet; }
    /// With the margins, at the full font size: the width without wrapping, and the height at the present width.
    Vector2 PreferredSize() const { return {PreferredLength(Horizontal), PreferredLength(Vertical)}; }
    float PreferredLength(LayoutAxis axis) const override;

    void Paint(Painter& painter) const override;

private:
    struct Cache;

    void OnResized() override;

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        Invalidate();
    }

    void Invalidate();
    Rectangle TextArea() const;
    /// With an ellipsis, the most characters that the text area could show at the smallest size.
    std::size_t MostCharacters() const;
    const std::vector<StyledCharacter>& Characters() const;
    TextBlock Set(float size, bool wraps, Vector2 bounds = Vector2(std::numeric_limits<float>::infinity())) const;
    TextBlock SetToFit() const;
    const TextBlock& Block() const;

    std::string text;
    float fontSize;
    float minimumSize = 0;
    Vector2 alignment = anchor::Center;
    Margins margins;
    Color outlineColor = colors::Clear;
    float outlineWidth = 0;
    bool isWrapping = false;
    bool isRichText = true;
    bool endsInEllipsis = false;
    std::unique_ptr<Cache> cache;
    mutable int timesSet = 0;
};

}  // namespace engine
