#include "engine/render/gl/SpriteStore.h"

#include <algorithm>

#include "engine/Guarded.h"

namespace engine::gl {
namespace {

constexpr int SmallAtlas = 2048;
constexpr int LargeAtlas = 4096;
/// The longer side of a rendition, in pixels.
constexpr float SmallestRendition = 16;
constexpr float LargestRendition = 1280;
/// A rendition longer than this has a texture of its own: in the atlas it would take a shelf nearly alone, and each
/// time the atlas is emptied its many pixels would be drawn again.
constexpr int LongestShared = SmallAtlas / 4;
/// Shrunk by more than this, a picture would shimmer.
constexpr float MostShrinking = 2;
/// For a picture that is only passing through the smaller sizes on its way to a larger one.
constexpr float MostShrinkingOnTheWay = 8;
/// A sprite that is a material's texture is not rasterised by its size on the screen.
constexpr float AloneDensity = 2;

/// Repeats the edge once more all round, so that filtering never reaches a neighbour in the atlas.
Texture WithMargin(const Texture& texture) {
    Texture padded(texture.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        const auto* row = &texture.pixels[std::size_t(std::clamp(y - 1, 0, texture.size.y - 1)) * texture.size.x];
        std::copy_n(row, texture.size.x, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(padded.size.x - 1, y) = row[texture.size.x - 1];
    }
    return padded;
}

Texture FromField(const Sprite::DistanceField& field, Vector2Int size) {
    Texture texture(size);
    const auto distances = field.render();
    for (std::size_t i = 0; i < std::min(distances.size(), texture.pixels.size()); ++i)
        texture.pixels[i].a = distances[i];
    return texture;
}

Texture Premultiplied(Texture texture) {
    Premultiply(texture);
    return texture;
}

}  // namespace

SpriteStore::SpriteStore(DrawCount& count, ModelStudio& studio)
    : count(count), studio(studio), atlas(Vector2Int(SmallAtlas)) {
    MakeRoom(false);
}

Placement SpriteStore::Place(const Sprite* sprite, float density, bool takesLarger) {
    if (!sprite) return white;

    const auto& source = sprite->GetSource();
    if (std::holds_alternative<Sprite::Pixels>(source) || std::holds_alternative<Sprite::Target>(source)) {
        return {Alone(*sprite).TextureName()};
    }

    const float side = std::max({sprite->Size().x, sprite->Size().y, 1.0f});
    const float most = LargestRendition / side;
    const bool isField = std::holds_alternative<Sprite::DistanceField>(source);
    density = isField ? 1 : std::clamp(density, SmallestRendition / side, most);

    // A hair short is as good; the closest of the others is the sharpest.
    auto& known = renditions[*sprite];
    const auto closest = [&](float mostShrinking) {
        Rendition* best = nullptr;
        for (auto& rendition : known) {
            const bool suits = rendition.density >= density * 0.98f && rendition.density <= density * mostShrinking;
            if (suits && (!best || rendition.density < best->density)) best = &rendition;
        }
        return best;
    };
    auto* best = closest(MostShrinking);
    if (!best && takesLarger) best = closest(MostShrinkingOnTheWay);
    if (!best && isFull) return white;

    // In steps of the square root of two, so that a growing picture is not rasterised in every frame.
    if (!best && !isField) density = std::min(std::exp2(std::ceil(2 * std::log2(density)) / 2), most);
    if (!best) best = &Add(known, *sprite, density);
    best->isUsed = true;
    return best->placement;
}

void SpriteStore::Prepare(const Sprite& sprite, float density) {
    const auto& source = sprite.GetSource();
    if (std::holds_alternative<Sprite::Pixels>(source) || std::holds_alternative<Sprite::Target>(source)) return;
    Place(&sprite, density);
}

SpriteStore::Rendition& SpriteStore::Add(std::vector<Rendition>& known, const Sprite& sprite, float density) {
    const auto texture = Rasterize(sprite, density);
    ++count.renditions;
    count.longestRendition = std::max({count.longestRendition, texture.size.x, texture.size.y});

    auto& rendition = known.emplace_back(density);
    if (std::max(texture.size.x, texture.size.y) <= LongestShared) {
        rendition.placement = Pack(texture);
    } else {
        rendition.own = Surface(texture.size);
        rendition.own.Write(texture);
        rendition.placement = {rendition.own.TextureName()};
    }
    return rendition;
}

const Surface& SpriteStore::Alone(const Sprite& sprite) {
    auto& own = ownSurfaces[sprite];
    const auto* pixels = std::get_if<Sprite::Pixels>(&sprite.GetSource());
    if (own.surface.TextureName() && (!pixels || pixels->version == own.version)) return own.surface;

    const auto texture = Rasterize(sprite, AloneDensity);
    if (own.surface.Size() != texture.size) own.surface = Surface(texture.size);
    own.surface.Write(texture);
    own.version = pixels ? pixels->version : 0;
    return own.surface;
}

void SpriteStore::MakeRoom(bool grow) {
    if (grow && atlas.Size().x < LargeAtlas) atlas = Surface(Vector2Int(LargeAtlas));
    ++count.atlasResets;
    renditions.ForEach([](std::vector<Rendition>& known) {
        std::erase_if(known,
                      [](const Rendition& rendition) { return !rendition.own.TextureName() || !rendition.isUsed; });
        for (auto& rendition : known) rendition.isUsed = false;
    });
    shelves.clear();
    isFull = false;
    white = Pack(Texture({2, 2}, {255, 255, 255, 255}));
}

void SpriteStore::DropUnused() {
    renditions.DropUnused();
    ownSurfaces.DropUnused();
}

Texture SpriteStore::Rasterize(const Sprite& sprite, float density) {
    Texture texture;
    Guarded([&] {
        const auto& source = sprite.GetSource();
        const Vector2Int size = glm::max(glm::round(sprite.Size() * density), 1.0f);
        if (const auto* svg = std::get_if<Sprite::Svg>(&source)) {
            texture = Premultiplied(Texture::FromSvg(svg->Read(), size));
        } else if (const auto* icon = std::get_if<Sprite::Icon>(&source)) {
            texture = studio.ShootIcon(*icon, size);
        } else if (const auto* field = std::get_if<Sprite::DistanceField>(&source)) {
            texture = FromField(*field, sprite.Size());
        } else if (const auto* pixels = std::get_if<Sprite::Pixels>(&source)) {
            texture = Premultiplied(pixels->texture);
        } else {
            texture = Texture(sprite.Size());
        }
    });
    return texture.pixels.empty() ? Texture({1, 1}) : std::move(texture);
}

Placement SpriteStore::Pack(const Texture& texture) {
    const auto padded = WithMargin(texture);
    const auto origin = FindRoom(padded.size);
    if (!origin) {
        isFull = true;
        return white;
    }

    atlas.Write(padded, *origin);
    const Vector2 atlasSize = atlas.Size();
    return {atlas.TextureName(), {Vector2(*origin + 1) / atlasSize, Vector2(*origin + 1 + texture.size) / atlasSize}};
}

std::optional<Vector2Int> SpriteStore::FindRoom(Vector2Int size) {
    const auto suits = [&](const Shelf& shelf) {
        return size.y <= shelf.height && size.y * 3 >= shelf.height * 2 && shelf.origin.x + size.x <= atlas.Size().x;
    };

    auto shelf = std::ranges::find_if(shelves, suits);
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().origin.y + shelves.back().height;
        if (top + size.y > atlas.Size().y) return std::nullopt;
        shelf = shelves.insert(shelf, {{0, top}, size.y});
    }
    return Vector2Int(std::exchange(shelf->origin.x, shelf->origin.x + size.x), shelf->origin.y);
}

}  // namespace engine::gl
