// Draws quads in the order given, in as few calls as their textures and clips allow. All quads of a frame are added
// before any is drawn, since adding one may rasterise its sprite.
#pragma once

#include "engine/render/gl/SpriteStore.h"

namespace engine::gl {

class QuadPass {
public:
    /// The quads from one call of EndRun to the next.
    struct Run {
        std::size_t firstBatch = 0;
        std::size_t endBatch = 0;
    };

    struct Mode {
        bool isDepthTested = false;
        /// Only quads that cover what is behind them may go without.
        bool isBlended = true;
    };

    QuadPass(DrawCount& count, SpriteStore& sprites);

    /// Starts afresh, for a surface of this size.
    void Begin(Vector2Int surfaceSize);
    /// `toClip` projects the corners.
    void Add(const Quad& quad, const Matrix& toClip);
    void Add(std::span<const Quad> quads, const Matrix& toClip);
    /// Shows `picture` in place of a sprite.
    void Add(const Quad& quad, const Matrix& toClip, const Placement& picture);
    /// A plain quad that blends from its own colour at the bottom to `top`.
    void AddGradient(const Quad& quad, const Matrix& toClip, Color top);
    /// Gives the sprites of quads that are not shown yet the pixels for the size that they have, and draws nothing.
    void Prepare(std::span<const Quad> quads, const Matrix& toClip);
    Run EndRun();

    void Upload();
    void Draw(Run run, Mode mode);

private:
    /// The cheaper, and the one for pictures, text and the shine. The software rasteriser compiles every program
    /// anew for each state it is drawn in, which the first frame waits for, so pictures without effects share one.
    enum class Shader { Plain, Textured };

    struct QuadVertex {
        Vector4 position;
        Vector2 uv;
        Color32 color;
        Vector2 field;
        Vector2 shine;
    };

    struct Batch {
        Shader shader = Shader::Plain;
        unsigned texture = 0;
        bool repeats = false;
        std::optional<Rectangle> clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// In pixels.
        float area = 0;
    };

    /// A quad on the surface.
    struct Projected {
        std::array<Vector4, 4> corners;
        /// Of its bottom and left edges, in pixels.
        Vector2 size;
        /// Zero, or not finite, when it has no area to show.
        float extent = 0;
        /// Wholly beyond one side of the surface.
        bool isOff = false;
    };

    /// None for a quad that would not show.
    std::optional<Projected> Project(const Quad& quad, const Matrix& toClip) const;
    Projected ProjectAnywhere(const Quad& quad, const Matrix& toClip) const;
    void Append(const Quad& quad, const Projected& projected, const Placement& picture, Vector2 field, bool repeats);
    void Join(const Batch& next);

    DrawCount& count;
    SpriteStore& sprites;
    std::array<Program, 2> programs;
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    std::size_t indexedQuads = 0;

    Vector2 size;
    std::vector<QuadVertex> vertices;
    std::vector<Batch> batches;
    std::size_t runStart = 0;
};

}  // namespace engine::gl
