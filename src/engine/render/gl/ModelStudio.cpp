/*
 * Photographs one mesh at a time through the shared mesh pass, with an orthographic view in which
 * one unit is one pixel. Shoot draws on a stage that is kept between pictures and copies the used
 * area to the target; ShootIcon works out the matrix that centres and fits a mesh, then reads the
 * result back as a texture.
 */
#include "engine/render/gl/ModelStudio.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

constexpr int SizeStep = 128;
/// The share of its frame that an icon fills.
constexpr float IconFill = 0.94f;

/// Lower than the scene's light, since what is seen from the front shows little of its top.
const Lighting StudioLight{.direction = {0.42f, -0.5f, 0.76f}};

// Rotates every vertex rather than the mesh's box, whose turned corners would reach too far and
// shrink the icon. Without vertices the bounds stay inside out, so the caller checks for that.
Bounds TightBounds(const Mesh& mesh, Quaternion rotation) {
    constexpr float Far = std::numeric_limits<float>::max();
    Bounds bounds{Vector3(Far), Vector3(-Far)};
    for (const auto& vertex : mesh.Data().vertices) {
        const auto point = rotation * vertex.position;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace

void ModelStudio::Reserve(Surface& surface, Vector2Int area, Surface::Kind kind) {
    // Rounds up to whole steps and never shrinks: an area of 130 by 90 asks for 256 by 128, and an
    // already larger side is kept.
    const auto size = glm::max(surface.Size(), (area + SizeStep - 1) / SizeStep * SizeStep);
    if (size != surface.Size()) surface = Surface(size, kind);
}

void ModelStudio::Shoot(const Mesh& mesh, std::span<const MaterialPtr> materials, Color tint, const Matrix& matrix,
                        const Surface& target, Vector2Int area) {
    Reserve(stage, area, Surface::Kind::Scene);
    const Vector2 size = stage.Size();
    const auto bounds = mesh.GetBounds().Transformed(matrix);

    RenderQueue queue;
    // The view spans the whole stage, not just the area, so that a unit stays a pixel. The margin
    // of 1 keeps a flat mesh between the two planes.
    queue.Begin({Matrix(1), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, bounds.min.z - 1, bounds.max.z + 1)});
    queue.AddMesh(mesh, materials, matrix, tint);
    // Comes before the stage is cleared, because preparing may draw textures onto other surfaces.
    meshes.Prepare(queue, StudioLight, {});

    stage.Clear(colors::Clear);
    meshes.DrawOpaque();
    meshes.DrawTransparent();
    stage.CopyTo(target, area);
}

Texture ModelStudio::ShootIcon(const Sprite::Icon& icon, Vector2Int area) {
    if (!icon.mesh || icon.mesh->Data().vertices.empty()) return Texture(area);

    const auto rotation = FromEuler(icon.euler);
    const auto bounds = TightBounds(*icon.mesh, rotation);
    // Pixels per unit on each axis; the smaller one fits both. A mesh of 2 by 1 units in 64 by 64
    // pixels gives 32 and 64, so the scale is 0.94 * 32, about 30. The lower limit guards against
    // a mesh with no width or height.
    const Vector2 fits = Vector2(area) / glm::max(Vector2(bounds.Size()), Vector2(1e-5f));
    const float scale = IconFill * std::min(fits.x, fits.y);

    auto matrix = glm::translate(Matrix(1), Vector3(Vector2(area) / 2.0f, 0));
    // Read from right to left: turn the mesh, bring its centre to the origin, scale it, and move
    // it to the middle of the picture.
    matrix = glm::translate(glm::scale(matrix, Vector3(scale)), -bounds.Center()) * glm::mat4_cast(rotation);

    const Surface picture(area);
    Shoot(*icon.mesh, icon.materials, {}, matrix, picture, area);
    return picture.Read(area);
}

}  // namespace engine::gl
