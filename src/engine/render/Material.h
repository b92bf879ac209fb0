// How a surface takes the light. Shared: a change shows on everything that uses it.
//
//     const auto glass = engine::MakeMaterial({.color = palette::Blue.WithAlpha(0.6f), .gloss = 1});
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Handles.h"

namespace engine {

struct Material {
    /// Multiplies the vertex colours. An alpha below 1 makes the surface see-through.
    Color color;
    /// The strength of the highlight: 0 is matte, and the cheapest to draw.
    float gloss = 0.6f;
    /// The strength of the light along the silhouette.
    float rim = 0.3f;
    bool isUnlit = false;
    /// For alpha that comes from the vertex colours or the texture.
    bool isTransparent = false;
    bool isDoubleSided = false;
    bool takesFog = true;

    /// Multiplies the colour, and repeats.
    SpritePtr texture;
    Vector2 textureOffset;
    Vector2 textureScale{1};

    /// A material's one texture goes by this name.
    static constexpr std::string_view MainTexture = "_MainTex";

    /// -1 for a name that materials do not have.
    static constexpr int PropertyId(std::string_view name) { return name == MainTexture ? 0 : -1; }

    /// Each ignores a property that materials do not have.
    void SetTexture(int propertyId, SpritePtr picture) {
        if (propertyId == PropertyId(MainTexture)) texture = std::move(picture);
    }

    void SetTextureOffset(std::string_view name, Vector2 offset) {
        if (name == MainTexture) textureOffset = offset;
    }

    bool operator==(const Material&) const = default;
};

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
