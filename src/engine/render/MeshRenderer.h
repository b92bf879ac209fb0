// Shows a mesh at its object. Under a screen canvas it is drawn in its place among the images.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = nullptr);
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    /// Multiplies the materials' colours, for this copy only.
    Color tint;
    /// Throws a soft round shadow straight down, on the nearest floor.
    bool castsShadow = false;
    /// Makes this a floor: shadows fall at this local height, within the mesh's bounds.
    std::optional<float> shadowFloor;

    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr newMesh);

    /// One for each slot of the mesh. Slots beyond the list take its last; null is the plain glossy material.
    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialPtr> newMaterials) { materials = std::move(newMaterials); }
    /// Of the first slot.
    MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);

    virtual Bounds LocalBounds() const;
    Bounds WorldBounds() const override;

    /// The model alone on a new child of `parent`: mesh, materials, tint and local placement, and nothing else.
    MeshRenderer& CopyTo(SceneObject& parent) const;

    void Submit(RenderQueue& queue) const override;

private:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials{nullptr};
};

}  // namespace engine
