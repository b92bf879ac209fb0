/*
 * Turns UTF-8 text into a flat list of characters, each with the style in force where it stands.
 * The tag reader goes through the text once: a tag it understands changes the current style or
 * adds a sprite, and anything else is decoded as one character. Colours and sizes are kept on
 * stacks, so closing a tag brings back the enclosing style. Plain text shares the decoder but
 * skips the tags.
 */
#include "engine/canvas/text/RichText.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr std::size_t LongestTag = 32;
constexpr float LargestScale = 20;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xFF4040},  {"green", 0x40E040},
    {"blue", 0x4080FF},  {"yellow", 0xFFE030}, {"orange", 0xFFA020}, {"cyan", 0x30E8FF}, {"purple", 0xA060F0},
};

// Removes one character from the front of `text`, which must not be empty. The leading one bits of
// the first byte give the sequence's length: none for ASCII, two to four for longer sequences. E2
// 80 A6 has three, so the code grows from 2 to 0x80 to 0x2026.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place, so it is read next as the start of a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

template <class Number, class... Base>
std::optional<Number> ReadNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must fill the whole text: "12px" gives none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == value) return Color::Hex(rgb);
    }
    if (!value.starts_with('#')) return std::nullopt;

    value.remove_prefix(1);
    const auto number = ReadNumber<std::uint32_t>(value, 16);
    if (number && value.size() == 6) return Color::Hex(*number);
    // Eight digits end in the opacity: "#FF000080" is red at 128/255, about half.
    if (number && value.size() == 8) return Color::Hex(*number >> 8, float(*number & 0xFF) / 255);
    return std::nullopt;
}

// With a font size of 24, both "36" and "150%" give 1.5. An unreadable number becomes 0, which the
// range check refuses.
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool isPercentage = value.ends_with('%');
    const auto number = ReadNumber<float>(value.substr(0, value.size() - isPercentage));
    const float scale = number.value_or(0) / (isPercentage ? 100 : fontSize);
    return scale > 0 && scale <= LargestScale ? std::optional(scale) : std::nullopt;
}

class TagReader {
public:
    explicit TagReader(float fontSize) : fontSize(fontSize) {}

    std::vector<StyledCharacter> Read(std::string_view text, std::size_t most) {
        while (!text.empty() && characters.size() < most) {
            // The closing bracket must come within LongestTag bytes; otherwise the opening one is
            // ordinary text.
            const auto end = text.front() == '<' ? text.substr(0, LongestTag).find('>') : text.npos;
            if (end != text.npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Append(TakeCharacter(text));
            }
        }
        return std::move(characters);
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is still understood, so it vanishes from the text.
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag == "b" || tag == "/b") {
            // Bold is a flag and not a stack: one closing tag ends it, however many were opened.
            isBold = tag == "b";
            return true;
        }

        const auto value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors, ReadColor(value));
        if (tag.starts_with("size=")) return Open(scales, ReadScale(value, fontSize));

        const auto sprite = tag.starts_with("sprite=") ? ReadNumber<int>(value) : std::nullopt;
        if (sprite) Append(0, sprite);
        return sprite.has_value();
    }

    void Append(char32_t code, std::optional<int> sprite = {}) {
        const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
        // The innermost size replaces the outer ones; nested sizes do not multiply.
        characters.push_back({code, sprite, color, scales.empty() ? 1 : scales.back(), isBold});
    }

    float fontSize;
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    std::vector<float> scales;
    bool isBold = false;
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text, std::size_t most) {
    std::vector<StyledCharacter> characters;
    while (!text.empty() && characters.size() < most) characters.push_back({TakeCharacter(text)});
    return characters;
}

std::vector<StyledCharacter> ReadRichText(std::string_view text, float fontSize, std::size_t most) {
    return TagReader(fontSize).Read(text, most);
}

}  // namespace engine
