// The description of a picture. It gets pixels when it is first drawn, as many as its size on the screen needs.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Handles.h"
#include "engine/render/Texture.h"

namespace engine {

/// The edges of a sliced sprite that do not stretch, in the units of its size.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Borders All(float width) { return {width, width, width, width}; }
    bool operator==(const Borders&) const = default;
};

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    struct Svg {
        std::string name;

        /// The text of its file.
        std::string Read() const;
    };

    struct Icon {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        Vector3 euler;
    };

    struct Pixels {
        Texture texture;
        /// Counts the changes.
        int version = 0;
    };

    struct DistanceField {
        float spread = 0;
        std::function<std::vector<std::uint8_t>()> render;
    };

    /// The pixels of a RenderTarget, which exist only on the graphics processor.
    struct Target {};

    using Source = std::variant<Svg, Icon, Pixels, DistanceField, Target>;

    /// assets/sprites/NAME.svg. The same name and borders give the same sprite.
    static SpritePtr Named(const std::string& name, Borders borders = {});
    /// A picture of a model, turned by `euler` and fitted to the frame: square unless `proportions` say otherwise.
    static SpritePtr FromModel(MeshPtr mesh, std::vector<MaterialPtr> materials = {}, Vector3 euler = {-15, 0, 0},
                               Vector2 proportions = {1, 1});
    static SpritePtr FromTexture(Texture texture);
    /// From the bytes of a PNG or JPEG file; null when they are neither, or hold more pixels than `largest` allows.
    static SpritePtr Decode(std::string_view bytes, Vector2Int largest);
    /// A glyph. `render` gives one byte per texel, bottom row first: 128 on the edge, rising to 255 at `spread` texels
    /// inside it and falling to 0 at `spread` texels outside.
    static SpritePtr FromDistanceField(Vector2Int size, float spread,
                                       std::function<std::vector<std::uint8_t>()> render);

    Sprite(Source source, Vector2 size, Borders borders = {});

    /// An SVG's own width and height (the first call reads the file, and throws without it), or the pixels' count.
    Vector2 Size() const;
    const Borders& GetBorders() const { return borders; }
    /// Empty unless the sprite is a named one.
    std::string Name() const;
    const Source& GetSource() const { return source; }

    /// Replaces the picture of a sprite made from a texture: the next frame of a video.
    void SetTexture(Texture texture);

private:
    Source source;
    mutable Vector2 size;
    Borders borders;
};

}  // namespace engine
