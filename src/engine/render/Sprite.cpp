/*
 * Describes pictures by their source and hands out shared sprites. The factories set the size at
 * once, except for named SVGs, which start at zero and have their file read when Size is first
 * called. Named sprites are kept in a table; the others live as long as someone holds them.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/Assets.h"

namespace engine {
namespace {

constexpr float IconSize = 128;

/// The numbers in one attribute of the <svg> element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    // Without a root element find gives npos, for which substr would throw; clamped to the end, it
    // yields an empty text.
    auto root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The space in front keeps width from matching inside stroke-width.
    const auto opening = " " + std::string(name) + "=";
    const auto start = root.find(opening);
    if (start == std::string_view::npos) return {};

    std::vector<float> numbers;
    const char* end = root.data() + root.size();
    // Each round skips one character, first the quote and then a separator: 0 0 24 24 gives four
    // numbers, while 24px gives 24 and stops at the x.
    for (const char* next = root.data() + start + opening.size(); next < end;) {
        float number = 0;
        const auto [after, error] = std::from_chars(next + 1, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        next = after;
    }
    return numbers;
}

Vector2 ReadSize(const Sprite::Svg& source) {
    const auto svg = source.Read();
    const auto width = RootAttribute(svg, "width");
    const auto height = RootAttribute(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    if (const auto box = RootAttribute(svg, "viewBox"); box.size() == 4) return {box[2], box[3]};
    throw std::runtime_error("The sprite " + source.name + " has neither a size nor a view box");
}

}  // namespace

std::string Sprite::Svg::Read() const {
    return ReadFile(AssetPath("sprites/" + name + ".svg"));
}

SpritePtr Sprite::Named(const std::string& name, Borders borders) {
    // A multimap, because sprites with the same name but other borders are separate entries. It
    // keeps them alive until the program ends.
    static std::multimap<std::string, SpritePtr> named;

    for (auto [entry, end] = named.equal_range(name); entry != end; ++entry) {
        if (entry->second->borders == borders) return entry->second;
    }
    return named.emplace(name, std::make_shared<Sprite>(Svg{name}, Vector2(), borders))->second;
}

SpritePtr Sprite::FromModel(MeshPtr mesh, std::vector<MaterialPtr> materials, Vector3 euler, Vector2 proportions) {
    // The shorter side becomes 128: proportions of 2 to 1 give 256 by 128.
    const Vector2 size = proportions * (IconSize / std::min(proportions.x, proportions.y));
    return std::make_shared<Sprite>(Icon{std::move(mesh), std::move(materials), euler}, size);
}

SpritePtr Sprite::FromTexture(Texture texture) {
    const Vector2 size = texture.size;
    return std::make_shared<Sprite>(Pixels{std::move(texture)}, size);
}

SpritePtr Sprite::Decode(std::string_view bytes, Vector2Int largest) {
    auto texture = Texture::Decode(bytes, largest);
    return texture ? FromTexture(std::move(*texture)) : nullptr;
}

SpritePtr Sprite::FromDistanceField(Vector2Int size, float spread, std::function<std::vector<std::uint8_t>()> render) {
    return std::make_shared<Sprite>(DistanceField{spread, std::move(render)}, size);
}

Sprite::Sprite(Source source, Vector2 size, Borders borders)
    : source(std::move(source)), size(size), borders(borders) {}

Vector2 Sprite::Size() const {
    if (const auto* svg = std::get_if<Svg>(&source); svg && size == Vector2()) size = ReadSize(*svg);
    return size;
}

std::string Sprite::Name() const {
    const auto* svg = std::get_if<Svg>(&source);
    return svg ? svg->name : std::string();
}

// Throws std::bad_variant_access when the sprite does not hold pixels. The raised version lets a
// reader of the source notice that the picture has changed.
void Sprite::SetTexture(Texture texture) {
    auto& pixels = std::get<Pixels>(source);
    size = texture.size;
    pixels.texture = std::move(texture);
    ++pixels.version;
}

}  // namespace engine
