/*
 * Edits in place the vertices and triangles that a MeshBuilder has gained since a Shape was made.
 * A Shape notes just the two list sizes at its start, and its range runs to the end of the
 * builder's lists, so an earlier Shape also takes in whatever is added after it. Rotate and Scale
 * go through Transform. Edits apply at once, so their order counts: a Paint after a Move sees the
 * moved positions.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),
            Color32::From(Lerp(a.color.ToColor(), b.color.ToColor(), t)), Lerp(a.uv, b.uv, t)};
}

}  // namespace

using Shape = MeshBuilder::Shape;

Shape::Shape(MeshBuilder& builder)
    : builder(builder), firstVertex(builder.vertices.size()), firstTriangle(builder.triangles.size()) {}

// The span points into the builder's storage, so fetch it afresh once vertices have been added.
std::span<Vertex> Shape::Vertices() const {
    return std::span(builder.vertices).subspan(firstVertex);
}

Shape& Shape::Move(Vector3 offset) {
    for (auto& vertex : Vertices()) vertex.position += offset;
    return *this;
}

Shape& Shape::Rotate(Quaternion rotation) {
    return Transform(glm::mat4_cast(rotation));
}

Shape& Shape::Scale(Vector3 factors) {
    return Transform(glm::scale(Matrix(1), factors));
}

Shape& Shape::Transform(const Matrix& matrix) {
    const glm::mat3 linear(matrix);
    // A mirroring matrix turns both the triangles and the cofactor normals inside out, so both are
    // flipped back below.
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors turn normals rightly even where an axis is scaled to nothing.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (auto& vertex : Vertices()) {
        vertex.position = linear * vertex.position;
        const auto normal = cofactors * vertex.normal * (mirrors ? -1.0f : 1.0f);
        // Under a scale of (1, 1, 0) a normal along x comes out as zero; it keeps its old value
        // rather than becoming NaN.
        if (SquaredLength(normal) > 0) vertex.normal = glm::normalize(normal);
    }
    if (mirrors) ReverseWinding();
    return *this;
}

Shape& Shape::Deform(const std::function<Vector3(Vector3)>& move) {
    constexpr float Step = 0.005f;
    for (auto& vertex : Vertices()) {
        const auto frame = FromToRotation(axis::Forward, vertex.normal);
        const auto slope = [&](Vector3 along) {
            // The difference spans two steps but is divided by one. The factor does not matter, as
            // the cross product is normalized.
            return (move(vertex.position + along * Step) - move(vertex.position - along * Step)) / Step;
        };
        const auto normal = Normalized(glm::cross(slope(frame * axis::Right), slope(frame * axis::Up)));
        if (normal != Vector3()) vertex.normal = normal;
        // Moved last, because slope still needs the old position.
        vertex.position = move(vertex.position);
    }
    return *this;
}

void Shape::ReverseWinding() {
    for (auto& triangle : std::span(builder.triangles).subspan(firstTriangle)) std::ranges::reverse(triangle.corners);
}

Shape& Shape::Facet() {
    // Copied, because the shared vertices are dropped while the triangles still refer to them.
    // Each triangle then gets three of its own: 8 vertices under 12 triangles become 36.
    const std::vector<Vertex> shared(Vertices().begin(), Vertices().end());
    builder.vertices.resize(firstVertex);
    for (auto& triangle : std::span(builder.triangles).subspan(firstTriangle)) {
        const auto at = [&](int corner) { return shared[triangle.corners[corner] - firstVertex]; };
        const auto face = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        for (int corner = 0; corner < 3; ++corner) {
            auto vertex = at(corner);
            // A triangle without area has no direction of its own and keeps the old normals.
            if (SquaredLength(face) > 0) vertex.normal = glm::normalize(face);
            triangle.corners[corner] = builder.AddVertex(vertex);
        }
    }
    return *this;
}

Shape& Shape::Paint(Color color) {
    return Paint([color](Vector3) { return color; });
}

Shape& Shape::Paint(const std::function<Color(Vector3)>& colorAt) {
    for (auto& vertex : Vertices()) vertex.color = Color32::From(colorAt(vertex.position));
    return *this;
}

Shape& Shape::PaintWhere(Color color, const std::function<float(Vector3)>& field) {
    std::vector<float> values;
    for (const auto& vertex : Vertices()) values.push_back(field(vertex.position));
    const auto valueAt = [&](std::uint32_t index) { return values[index - firstVertex]; };

    const std::vector<Triangle> whole(builder.triangles.begin() + static_cast<std::ptrdiff_t>(firstTriangle),
                                      builder.triangles.end());
    builder.triangles.resize(firstTriangle);
    for (const auto& [corners, slot] : whole) {
        std::vector<std::uint32_t> bare, painted;
        for (int i = 0; i < 3; ++i) {
            const auto from = corners[i], to = corners[(i + 1) % 3];
            (valueAt(from) > 0 ? painted : bare).push_back(from);
            if ((valueAt(from) > 0) == (valueAt(to) > 0)) continue;

            // Always from the bare end, so that the triangles on both sides of an edge cut it at the very same point.
            const auto [out, in] = valueAt(from) > 0 ? std::pair(to, from) : std::pair(from, to);
            // With -1 at the bare end and 3 at the painted one, the cut lies at -1 / (-1 - 3) =
            // 0.25 of the way. The divisor cannot be zero, since out <= 0 < in.
            auto cut =
                Between(builder.vertices[out], builder.vertices[in], valueAt(out) / (valueAt(out) - valueAt(in)));
            // Two vertices at one point, differing in colour, make the border sharp instead of
            // blended.
            bare.push_back(builder.AddVertex(cut));
            cut.color = Color32::From(color);
            painted.push_back(builder.AddVertex(cut));
        }
        for (const auto* piece : {&bare, &painted}) {
            // A cut triangle leaves pieces of three and four corners, fanned into one and two
            // triangles. An uncut one leaves the other piece empty, which adds nothing.
            for (std::size_t i = 2; i < piece->size(); ++i) {
                builder.triangles.push_back({{(*piece)[0], (*piece)[i - 1], (*piece)[i]}, slot});
            }
        }
    }

    // Painted last, so that the cuts above blend the old colours and the new one does not bleed
    // into the bare side.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] > 0) Vertices()[i].color = Color32::From(color);
    }
    return *this;
}

Shape& Shape::Slot(int slot) {
    for (auto& triangle : std::span(builder.triangles).subspan(firstTriangle)) triangle.slot = slot;
    return *this;
}

}  // namespace engine
