/*
 * Hands a mesh with its materials, tint and world matrix to the RenderQueue, along with the bounds
 * that cast or catch shadows. Submit is const and reads the current fields, so changes show at the
 * next call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), materials{std::move(material)} {}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh(std::move(mesh)), materials(std::move(materials)) {}

void MeshRenderer::SetMesh(MeshPtr newMesh) {
    mesh = std::move(newMesh);
    // The world bounds derive from the mesh, so bounds worked out for the old one no longer hold.
    InvalidateBounds();
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    // The list may have been set empty, and front() needs an entry. Entries after the first stay
    // as they are.
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds();
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

MeshRenderer& MeshRenderer::CopyTo(SceneObject& parent) const {
    auto& object = parent.AddChild(Object().Name(), Object().LocalPosition());
    object.SetLocalRotation(Object().LocalRotation());
    object.SetLocalScale(Object().LocalScale());

    // The copy gets its own list of the same materials, so a later SetMaterial on either leaves
    // the other alone.
    auto& copy = object.Add<MeshRenderer>(mesh, materials);
    copy.tint = tint;
    return copy;
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    if (!mesh) return;

    queue.AddMesh(*mesh, materials, Object().WorldMatrix(), tint);
    if (castsShadow) queue.AddShadowCaster(WorldBounds());
    if (shadowFloor) {
        auto floor = LocalBounds();
        // Flattened in local space, before the matrix is applied, so the floor's height moves and
        // scales with the object.
        floor.min.y = floor.max.y = *shadowFloor;
        queue.AddFloor(floor.Transformed(Object().WorldMatrix()));
    }
}

}  // namespace engine
