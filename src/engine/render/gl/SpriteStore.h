// Gives sprites their pixels, each kept at about the size at which it is shown. Most share one atlas; the largest
// have textures of their own.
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
    /// Counts in `count` the renditions that it makes and the times it empties the atlas.
    SpriteStore(DrawCount& count, ModelStudio& studio);

    /// For a sprite shown at `density` pixels per unit; null gives plain white. Once the atlas is full, what is new
    /// comes out white until MakeRoom. `takesLarger` lets a sharper rendition that is there do, rather than a new one
    /// at this size, for a picture on its way to the size that it was prepared at.
    Placement Place(const Sprite* sprite, float density, bool takesLarger = false);
    /// Gives a sprite that is not shown yet the pixels for that density, unless it has pixels of its own anyway.
    void Prepare(const Sprite& sprite, float density);
    /// A surface that holds the sprite alone, as it must to repeat or be drawn into.
    const Surface& Alone(const Sprite& sprite);

    bool IsFull() const { return isFull; }
    /// Empties the atlas, which ends its placements, and lets go of the textures of large renditions that nothing has
    /// been shown with since the last time. `grow` also doubles the atlas's size, if it can.
    void MakeRoom(bool grow);
    void DropUnused();

private:
    struct Rendition {
        float density = 0;
        Placement placement;
        /// For a large rendition, which has no room in the atlas.
        Surface own;
        /// Since the last MakeRoom.
        bool isUsed = true;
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
    Rendition& Add(std::vector<Rendition>& known, const Sprite& sprite, float density);
    Placement Pack(const Texture& texture);
    std::optional<Vector2Int> FindRoom(Vector2Int size);

    DrawCount& count;
    ModelStudio& studio;
    Surface atlas;
    std::vector<Shelf> shelves;
    bool isFull = false;
    Placement white;
    WeakCache<Sprite, std::vector<Rendition>> renditions;
    WeakCache<Sprite, OwnSurface> ownSurfaces;
};

}  // namespace engine::gl
