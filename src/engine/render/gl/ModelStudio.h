// Takes pictures of single models, from the front and without perspective: icons, and the models inside windows.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Surface.h"

namespace engine::gl {

class ModelStudio {
public:
    explicit ModelStudio(MeshPass& meshes) : meshes(meshes) {}

    /// `matrix` takes the mesh to the pixels of `target`, whose bottom left `area` is replaced.
    void Shoot(const Mesh& mesh, std::span<const MaterialPtr> materials, Color tint, const Matrix& matrix,
               const Surface& target, Vector2Int area);
    /// With premultiplied alpha.
    Texture ShootIcon(const Sprite::Icon& icon, Vector2Int area);

    /// Makes `surface` at least as large as `area`, in steps, so that a growing picture seldom needs a new one.
    static void Reserve(Surface& surface, Vector2Int area, Surface::Kind kind);

private:
    MeshPass& meshes;
    Surface stage;
};

}  // namespace engine::gl
