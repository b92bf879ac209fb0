// What the interface layer hands to the renderer each frame: quads and models, back to front.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Handles.h"

namespace engine {

class MeshRenderer;

/// A slanted band of light across a quad, showing only where the quad does.
struct Shine {
    /// For each corner, its distance from the middle of the band, in half widths: -1 to 1 is lit.
    std::array<float, 4> distances{};
    /// 0 for no shine, 1 for white.
    float strength = 0;
};

struct Quad {
    /// Bottom left, top left, top right, bottom right; two may coincide, for a triangle. They are points of the world,
    /// but in the screen's list pixels from the bottom left: far up, world points are too coarse to draw text with.
    std::array<Vector3, 4> corners;
    /// Null for a plain colour. It must live until the frame is drawn.
    const Sprite* sprite = nullptr;
    /// The point of the sprite at each corner; (0, 0) is its bottom left.
    std::array<Vector2, 4> uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    Color color;
    /// In screen pixels from the bottom left.
    std::optional<Rectangle> clip;
    /// For the patches of a sliced sprite: units of the corners per unit of the sprite where it is not stretched, which
    /// decides how finely it is rasterised. 0 takes that from the corners.
    float spriteScale = 0;
    /// Shifts the picture, which then repeats.
    Vector2 textureOffset;

    /// For distance fields: the texels by which the shape is fattened, fewer than the field's spread.
    float weight = 0;

    Shine shine;

    /// Of a group that was prepared while hidden: while it grows in, it shows the pixels made for its full size rather
    /// than wait for new ones.
    bool isPrepared = false;

    /// Shows this part of the sprite.
    void SetUvs(const Rectangle& part) {
        uvs = {{part.min, {part.min.x, part.max.y}, part.max, {part.max.x, part.min.y}}};
    }
};

/// A 3D model that stands inside a window. It is drawn without perspective, lit as if seen from the front.
struct CanvasModel {
    const MeshRenderer* renderer = nullptr;
    /// From the mesh to screen pixels; z is in pixels too, away from the eye, and 0 on the canvas.
    Matrix matrix;
    float alpha = 1;
    std::optional<Rectangle> clip;
    /// How many of the list's quads lie behind it.
    std::size_t quadsBehind = 0;
};

struct DrawList {
    std::vector<Quad> quads;
    /// Only in the list of the screen canvases.
    std::vector<CanvasModel> models;
    /// Of groups that are hidden but prepared: their sprites get pixels, and nothing of them is drawn.
    std::vector<Quad> prepared;

    void Add(const Quad& quad) { quads.push_back(quad); }

    void Add(const MeshRenderer& model, const Matrix& matrix, float alpha, const std::optional<Rectangle>& clip = {}) {
        models.push_back({&model, matrix, alpha, clip, quads.size()});
    }

    void Clear() {
        quads.clear();
        models.clear();
        prepared.clear();
    }
};

/// All canvases of a frame, in the order in which they are drawn.
struct CanvasDrawLists {
    /// World canvases that things in front of them hide.
    DrawList world;
    /// World canvases that are always on top of the world.
    DrawList overlay;
    DrawList screen;
};

}  // namespace engine
