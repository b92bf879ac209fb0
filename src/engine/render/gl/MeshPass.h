// Draws the meshes of a queue, all copies of one mesh that share a look in one call.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/WeakCache.h"

namespace engine::gl {

class MeshPass {
public:
    /// Gives the name of the texture that holds a sprite alone. It may draw, with this pass too.
    using TextureSource = std::function<unsigned(const Sprite&)>;

    MeshPass(DrawCount& count, TextureSource textureOf);

    /// Call before the surface is bound. The queue must not change until it has been drawn.
    void Prepare(const RenderQueue& queue, const Lighting& light, const Fog& fog);
    void DrawOpaque() { Draw(opaque); }
    void DrawTransparent() { Draw(transparent); }

    void DropUnused() { buffers.DropUnused(); }

private:
    struct MeshBuffers {
        GlObject layout;
        GlObject vertices;
        GlObject indices;
    };

    struct Instance {
        std::array<Vector4, 3> rows;
        Vector4 color;
    };

    struct Batch {
        std::vector<const MeshDraw*> draws;
        unsigned texture = 0;
        std::size_t firstInstance = 0;
    };

    void Upload(const View& view);
    void SetScene(const View& view, const Lighting& light);
    void Draw(const std::vector<Batch>& batches);
    void Use(const Batch& batch) const;
    void Bind(const Mesh& mesh);

    DrawCount& count;
    TextureSource textureOf;
    /// Indexed by 1 for gloss plus 2 for a texture.
    /// Without and with a texture. The highlights are not a program of their own: the software rasteriser compiles
    /// each program anew for each state that it is drawn in, and a first frame waits for that.
    std::array<Program, 2> programs;
    WeakCache<Mesh, MeshBuffers> buffers;
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    std::vector<Instance> instances;
    std::vector<Batch> opaque;
    std::vector<Batch> transparent;
    Fog fog;
};

}  // namespace engine::gl
