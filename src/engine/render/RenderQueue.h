// What the drawables in view want drawn in one frame.
#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawableSet.h"

namespace engine {

/// The eye that a queue is drawn for.
struct View {
    View(const Matrix& view, const Matrix& projection);

    /// How far in front of the eye a point lies.
    float Depth(Vector3 point) const { return glm::dot(point - position, forward); }

    Matrix view;
    Matrix projection;
    Matrix viewProjection;
    Frustum frustum;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

/// One material slot of one mesh, in one place.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int slot = 0;
    const Material* material = nullptr;
    Matrix matrix;
    /// The material's colour times the tint.
    Color color;
    float depth = 0;
};

/// In the order of drawing. The world hides the first three.
enum class QuadLayer { Shadows, Surfaces, Effects, Overlay, OverInterface };

/// The quad that reaches `halfWidth` and `halfHeight` to either side of its centre.
Quad QuadAround(Vector3 center, Vector3 halfWidth, Vector3 halfHeight, const Sprite* sprite, Color color);

class RenderQueue {
public:
    /// Empties the queue, keeping its memory.
    void Begin(const View& newView);
    const View& GetView() const { return view; }

    /// Slots beyond the materials take the last; null is the plain glossy material.
    void AddMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Matrix& matrix, Color tint = {});
    void AddQuad(const Quad& quad, QuadLayer layer) { quads[static_cast<int>(layer)].push_back(quad); }
    void AddShadowCaster(const Bounds& bounds) { casters.push_back(bounds); }
    /// Shadows fall on the top of these bounds.
    void AddFloor(const Bounds& bounds) { floors.push_back(bounds); }

    /// Lays the shadows, and sorts the surfaces from the back to the front.
    void End(Color shadowColor);

    const std::vector<MeshDraw>& Meshes() const { return meshes; }
    const std::vector<Quad>& Quads(QuadLayer layer) const { return quads[static_cast<int>(layer)]; }

private:
    void AddShadow(const Bounds& caster, const Bounds& floor, Color color);

    View view{Matrix(1), Matrix(1)};
    std::vector<MeshDraw> meshes;
    std::array<std::vector<Quad>, static_cast<int>(QuadLayer::OverInterface) + 1> quads;
    std::vector<Bounds> casters;
    std::vector<Bounds> floors;
};

}  // namespace engine
