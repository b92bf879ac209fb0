// The description of a shape. Its triangles are built when they are first needed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Handles.h"

namespace engine {

class MeshBuilder;

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    /// Per material slot, three indices for each triangle, clockwise as seen from outside.
    std::vector<std::vector<std::uint32_t>> slots;
};

class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    using Recipe = std::function<void(MeshBuilder&)>;

    /// Make a mesh once, outside a template's builder, and share it: copies of one mesh are drawn together.
    /// The recipe runs later, so it must capture by value.
    static MeshPtr Build(Recipe recipe) { return std::make_shared<Mesh>(std::move(recipe)); }

    explicit Mesh(Recipe recipe) : recipe(std::move(recipe)) {}

    const MeshData& Data() const;
    const Bounds& GetBounds() const;

private:
    Recipe recipe;
    mutable std::optional<MeshData> data;
    mutable Bounds bounds;
};

}  // namespace engine
