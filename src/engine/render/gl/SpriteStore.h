// Gives sprites their pixels. Most share one atlas, where each is kept at about the size at which it is shown.
#pragma once

#include "engine/render/gl/ModelStudio.h"

namespace engine::gl {

/// Where a sprite's pixels are.
struct Placement {
    unsigned texture = 0;
    Rectangle uvs{{0, 0}, {1, 1}};
};

class SpriteStore {
public:
    explicit SpriteStore(ModelStudio& studio);

    /// For a sprite shown at `density` pixels per unit; null gives plain white. Once the atlas is full, what is new
    /// comes out white until MakeRoom.
    Placement Place(const Sprite* sprite, float density);
    /// A surface that holds the sprite alone, as it must to repeat or be drawn into.
    const Surface& Alone(const Sprite& sprite);

    bool IsFull() const { return isFull; }
    /// Empties the atlas, which ends all placements. `grow` also doubles its size, if it can.
    void MakeRoom(bool grow);
    void DropUnused();

private:
    struct Rendition {
        float density = 0;
        Placement placement;
    };

    struct OwnSurface {
        Surface surface;
        int version = 0;
    };

    struct Shelf {
        /// Of the free room.
        Vector2Int origin;
        int height = 0;
    };

    /// With premultiplied alpha. A sprite that cannot be drawn logs an error and is clear.
    Texture Rasterize(const Sprite& sprite, float density);
    Placement Pack(const Texture& texture);
    std::optional<Vector2Int> FindRoom(Vector2Int size);

    ModelStudio& studio;
    Surface atlas;
    std::vector<Shelf> shelves;
    bool isFull = false;
    Placement white;
    WeakCache<Sprite, std::vector<Rendition>> renditions;
    WeakCache<Sprite, OwnSurface> ownSurfaces;
};

}  // namespace engine::gl
