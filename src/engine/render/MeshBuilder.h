// Makes a model out of smooth-shaded, vertex-coloured shapes. Each is born white around the origin, and then placed:
//
//     const auto balloon = engine::Mesh::Build([color](engine::MeshBuilder& mesh) {
//         mesh.Sphere(0.7f).Scale({1, 1.15f, 1}).Paint(color);
//         mesh.Cone(0.12f, 0.2f).Move({0, -0.85f, 0}).Paint(color);
//     });
//
// Triangles are what a software rasteriser pays for: keep an object of the rows under about 600.
#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"

namespace engine {

/// A point of a lathe's profile.
struct LathePoint {
    float radius = 0;
    float height = 0;
    /// From this point on, with a crisp edge; none keeps the colour so far.
    std::optional<Color> color;
};

class MeshBuilder {
public:
    /// What was last added. The changes apply in the order of the calls, about the model's origin.
    /// A shape is good until the next one is added.
    class Shape {
    public:
        Shape& Move(Vector3 offset);
        Shape& Rotate(Vector3 eulerDegrees) { return Rotate(FromEuler(eulerDegrees)); }
        Shape& Rotate(Quaternion rotation);
        /// A negative factor mirrors.
        Shape& Scale(Vector3 factors);
        Shape& Scale(float factor) { return Scale(Vector3(factor)); }
        /// Moves every point by a smooth function; the shading follows.
        Shape& Deform(const std::function<Vector3(Vector3)>& move);
        /// Shades each triangle flat, as for a gem or a shard.
        Shape& Facet();

        Shape& Paint(Color color);
        /// By the position of each vertex, blending between them.
        Shape& Paint(const std::function<Color(Vector3)>& colorAt);
        /// Paints where `field` is positive, cutting the triangles along its zero line: crisp stripes, waves and spots.
        /// The field is read at the vertices only: for a band between two rings, paint above each of its edges in turn.
        Shape& PaintWhere(Color color, const std::function<float(Vector3)>& field);
        /// The material slot; 0 at first.
        Shape& Slot(int slot);

    private:
        friend class MeshBuilder;

        explicit Shape(MeshBuilder& builder);
        std::span<Vertex> Vertices() const;
        Shape& Transform(const Matrix& matrix);
        void ReverseWinding();

        MeshBuilder& builder;
        std::size_t firstVertex;
        std::size_t firstTriangle;
    };

    /// Turns a profile about the y axis. Go from the bottom up along the outside; a radius of 0 closes an end.
    /// Bends of more than 50 degrees stay sharp.
    Shape Lathe(const std::vector<LathePoint>& profile, int segments = 20);
    Shape Sphere(float radius, int segments = 20);
    /// These two stand along y, centred on the origin.
    Shape Cylinder(float radius, float height, float bevel = 0, int segments = 20);
    Shape Cone(float radius, float height, int segments = 16);
    /// Lies flat around the y axis; `radius` reaches the middle of the ring.
    Shape Torus(float radius, float thicknessRadius, int segments = 20, int sides = 10);
    Shape Box(Vector3 size);
    Shape RoundedBox(Vector3 size, float cornerRadius, int cornerSegments = 2);
    /// With closed ends. `radii` has one entry for all points, or one for each.
    Shape Tube(const std::vector<Vector3>& points, const std::vector<float>& radii, int sides = 8);
    Shape Tube(const std::vector<Vector3>& points, float radius, int sides = 8);

    /// These three stand in the x-y plane and face the camera (-z). Flat has no back; its uv is its x and y.
    Shape Flat(const Outline& shape, const std::vector<Outline>& holes = {});
    Shape Extrude(const Outline& shape, float depth, float bevel = 0, const std::vector<Outline>& holes = {});
    /// A cushion, as for a heart or star balloon. The whole outline must be in sight of the origin.
    Shape Inflate(const Outline& shape, float depth, int rings = 4);
    /// An extrusion lying flat with its top at y = 0: the outlines' x and y become x and z.
    Shape Plate(const Outline& shape, float thickness, float bevel = 0, const std::vector<Outline>& holes = {});

    /// Any smooth surface, from a function of (u, v), each 0 to 1. It is seen from where u runs right and v up.
    Shape Surface(Vector2Int cells, const std::function<Vector3(Vector2)>& pointAt);
    /// A copy of another mesh, with its slots.
    Shape Add(const Mesh& mesh);
    /// Everything that `addShapes` adds, as one shape.
    Shape Group(const std::function<void()>& addShapes);

    MeshData Finish() const;

private:
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        int slot = 0;
    };

    std::uint32_t AddVertex(const Vertex& vertex);
    /// Wound to face the way its vertices' normals do; dropped when it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// `vertexAt` is asked for (columns + 1) by (rows + 1) points.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);
    void AddCap(const Outline& shape, const std::vector<Outline>& holes, float z, float facing);
    void AddWall(const Outline& shape, float depth, float bevel);

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace engine
