/*
 * Builds vertices and triangles from parametric shapes and sorts the triangles by material slot.
 * Curved shapes and walls are grids bent into form: a function gives the position and normal of
 * each grid point, and AddGrid joins neighbours through AddTriangle, which drops triangles without
 * area and winds the others along their normals. A grid may therefore collapse a row into a pole,
 * or repeat one for a hard edge. Extrusions add triangulated caps to such walls. The Shape handle
 * is made before the geometry it covers, so that it can mark where that begins.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// The cosine of the sharpest bend that is still shaded smoothly.
constexpr float SmoothBend = 0.64f;

/// To the right of the way from a to b: outward on an anticlockwise outline, and on a profile that climbs.
Vector2 EdgeNormal(Vector2 a, Vector2 b) {
    return Normalized(Vector2(b.y - a.y, a.x - b.x));
}

// Takes whole turns, not radians: 0 gives (1, 0) and 0.25 gives (0, 1).
Vector2 Direction(float turns) {
    return {std::cos(2 * Pi * turns), std::sin(2 * Pi * turns)};
}

Outline Oriented(Outline shape, bool anticlockwise) {
    // The direction decides which side EdgeNormal calls outward. Outer rims run anticlockwise and
    // holes clockwise, so on both the normals point away from the solid.
    if ((outline::SignedArea(shape) > 0) != anticlockwise) std::ranges::reverse(shape);
    return shape;
}

/// The normals of the two edges that meet at a point of an outline.
struct Corner {
    // The index wraps, so asking for one past the last point gives the first again and closes the
    // loop.
    Corner(const Outline& shape, std::size_t index) : point(shape[index % shape.size()]) {
        before = EdgeNormal(shape[(index + shape.size() - 1) % shape.size()], point);
        after = EdgeNormal(point, shape[(index + 1) % shape.size()]);
    }

    // A bend of 45 degrees has a dot product of 0.71 and is smooth, while one of 60 degrees has
    // 0.5 and stays sharp.
    bool IsSmooth() const { return glm::dot(before, after) > SmoothBend; }
    Vector2 Normal() const { return Normalized(before + after); }
    /// Where the point goes when both edges move inward; limited at spikes.
    Vector2 Inset(float distance) const {
        // The division makes up for the slant of the corner's normal. At a right angle the dot
        // product is 0.71, so a distance of 0.1 moves the point 0.14 along the diagonal, which is
        // 0.1 from each edge. The floor of 0.4 caps the move at 2.5 times the distance.
        return point - Normal() * distance / std::max(glm::dot(Normal(), after), 0.4f);
    }

    Vector2 point, before, after;
};

Outline Inset(const Outline& shape, float distance) {
    Outline inset;
    for (std::size_t i = 0; i < shape.size(); ++i) inset.push_back(Corner(shape, i).Inset(distance));
    return inset;
}

// A ring of the turned surface: a point as radius and height, with a normal in that same plane.
struct LatheRing {
    Vector2 point;
    Vector2 normal;
    Color color;
};

/// One ring per point of the profile, or two where the shading or the colour breaks.
std::vector<LatheRing> LatheRings(const std::vector<LathePoint>& profile) {
    const auto at = [&](std::size_t i) { return Vector2(profile[i].radius, profile[i].height); };
    std::vector<LatheRing> rings;
    Color color;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        auto below = i > 0 ? EdgeNormal(at(i - 1), at(i)) : Vector2();
        auto above = i + 1 < profile.size() ? EdgeNormal(at(i), at(i + 1)) : Vector2();
        // An end of the profile has an edge on one side only, and borrows that edge's normal for
        // the other.
        if (below == Vector2()) below = above;
        if (above == Vector2()) above = below;
        if (glm::dot(below, above) > SmoothBend) below = above = Normalized(below + above);

        // A nearly flat surface that meets the axis gets a normal straight up or down, so that a
        // dome has no dimple at its top. A steeper tip keeps its slanted normals: on a cone of
        // radius 1 and height 2 the normal's y is only 0.45.
        const bool isRoundPole = std::abs(at(i).x) < 1e-5f && std::abs(above.y) > 0.9f;
        if (isRoundPole) below = above = {0, glm::sign(above.y)};

        const Color next = profile[i].color.value_or(color);
        // Closes the stretch below with its own normal and colour before the next one starts at
        // the same place. The first point has nothing below it to close. The row between the two
        // rings has no area, so its triangles are dropped.
        if (i > 0 && (below != above || next != color)) rings.push_back({at(i), below, color});
        rings.push_back({at(i), above, color = next});
    }
    return rings;
}

}  // namespace

MeshBuilder::Shape MeshBuilder::Lathe(const std::vector<LathePoint>& profile, int segments) {
    Shape shape(*this);
    const auto rings = LatheRings(profile);
    const int rows = static_cast<int>(rings.size()) - 1;
    AddGrid(segments, rows, [&](int column, int row) {
        const auto& [point, normal, color] = rings[row];
        // The last column wraps to the very direction of the first, so the seam shows no crack,
        // while its u still reaches 1. The quarter turn puts the seam at +z, on the side away from
        // a camera at -z.
        const auto out = Direction(float(column % segments) / segments + 0.25f);
        return Vertex{{out.x * point.x, point.y, out.y * point.x},
                      {out.x * normal.x, normal.y, out.y * normal.x},
                      Color32::From(color),
                      {float(column) / segments, float(row) / rows}};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Sphere(float radius, int segments) {
    Shape shape(*this);
    // With a single row there would be poles and nothing between them.
    const int rows = std::max(segments / 2, 2);
    AddGrid(segments, rows, [&](int column, int row) {
        const auto out = Direction(float(column % segments) / segments + 0.25f);
        // Climbs half a turn from the bottom pole to the top one: row 0 points down, the middle
        // row outward.
        const auto up = Direction(0.5f * row / rows - 0.25f);
        const Vector3 normal(out.x * up.x, up.y, out.y * up.x);
        return Vertex{
            .position = normal * radius, .normal = normal, .uv = {float(column) / segments, float(row) / rows}};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Cylinder(float radius, float height, float bevel, int segments) {
    const float top = height / 2;
    // The square edges bend by 90 degrees, so Lathe doubles the rings there and the rim stays
    // crisp.
    if (bevel <= 0) return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, segments);

    Shape shape(*this);
    const float inner = radius - bevel;
    // Each edge needs one ring only, because the bevel itself blends the shading: its inner ring
    // has the normal of the cap and its outer ring that of the side.
    const LatheRing rings[] = {{{0, -top}, {0, -1}},
                               {{inner, -top}, {0, -1}},
                               {{radius, bevel - top}, {1, 0}},
                               {{radius, top - bevel}, {1, 0}},
                               {{inner, top}, {0, 1}},
                               {{0, top}, {0, 1}}};
    AddGrid(segments, 5, [&](int column, int row) {
        const auto& ring = rings[row];
        const auto out = Direction(float(column % segments) / segments + 0.25f);
        return Vertex{.position = {out.x * ring.point.x, ring.point.y, out.y * ring.point.x},
                      .normal = {out.x * ring.normal.x, ring.normal.y, out.y * ring.normal.x},
                      .uv = {float(column) / segments, ring.point.y / height + 0.5f}};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Cone(float radius, float height, int segments) {
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, segments);
}

MeshBuilder::Shape MeshBuilder::Torus(float radius, float thicknessRadius, int segments, int sides) {
    Shape shape(*this);
    AddGrid(segments, sides, [&](int column, int row) {
        const auto around = Direction(float(column % segments) / segments);
        // The grid closes in both directions here, so the row wraps as the column does.
        const auto side = Direction(float(row % sides) / sides);
        const Vector3 out(around.x, 0, around.y);
        const auto normal = out * side.x + axis::Up * side.y;
        return Vertex{.position = out * radius + normal * thicknessRadius,
                      .normal = normal,
                      .uv = {float(column) / segments, float(row) / sides}};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Box(Vector3 size) {
    return Extrude(outline::RoundedRectangle(size, 0), size.z);
}

MeshBuilder::Shape MeshBuilder::RoundedBox(Vector3 size, float cornerRadius, int cornerSegments) {
    Shape shape(*this);
    // Limited to half of the shortest side, which keeps the core from turning negative. A cube
    // with the largest radius becomes a sphere.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2, size.z / 2});
    const auto core = size / 2.0f - radius;
    // Each quarter has one column more than its segments, and that extra step spans the flat side
    // to the next quarter. The segment count must be at least 1, as it is divided by below.
    const int steps = cornerSegments + 1;
    const int rows = 2 * steps + 1;

    // A sphere cut into eighths that are moved apart, and closed by a row at each pole.
    AddGrid(4 * steps, rows, [&](int column, int row) {
        const int quarter = column / steps % 4;
        const int half = row > steps;
        // The middle ring is used twice, once for each half, and the poles are repeated. With 2
        // corner segments, rows 0 to 7 take the rings 0, 0, 1, 2, 2, 3, 4, 4.
        const int ring = std::clamp(row - 1 - half, 0, 2 * cornerSegments);
        const auto out = Direction((quarter + float(column % steps) / cornerSegments) / 4);
        const auto up = Direction(0.25f * ring / cornerSegments - 0.25f);
        const Vector3 normal(out.x * up.x, up.y, out.y * up.x);

        // Picks the corner of the core that this eighth is moved to. The signs must match the
        // quadrant that the direction lies in, or the eighths would cross.
        Vector3 side(quarter == 0 || quarter == 3 ? 1 : -1, half ? 1 : -1, quarter < 2 ? 1 : -1);
        // The outermost rows drop x and z and so meet on the axis, which fills in the flat top and
        // bottom.
        if (row == 0 || row == rows) side *= axis::Up;
        const auto position = side * core + normal * radius;
        return Vertex{.position = position, .normal = normal, .uv = {position.x, position.z}};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Tube(const std::vector<Vector3>& points, const std::vector<float>& radii, int sides) {
    if (points.size() < 2 || (radii.size() != 1 && radii.size() != points.size())) {
        throw std::invalid_argument("A tube needs two points or more, and one radius or one for each point");
    }

    // Each frame is the one before, turned as little as possible, so that the tube does not twist.
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Quaternion> frames;
    auto frame = NoRotation;
    for (int i = 0; i <= last; ++i) {
        // An inner point takes the direction from the neighbour before it to the one after, which
        // shares the bend between both sides. The ends use their single edge.
        const auto along = Normalized(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
        frames.push_back(frame = FromToRotation(frame * axis::Forward, along) * frame);
    }

    Shape shape(*this);
    AddGrid(sides, last + 2, [&](int column, int row) {
        // There are two rows more than points. The first and the last repeat an end point as a
        // tip: for 3 points, rows 0 to 4 take the points 0, 0, 1, 2, 2.
        const int i = std::clamp(row - 1, 0, last);
        const float radius = radii[radii.size() == 1 ? 0 : i];
        const bool isTip = i != row - 1;
        const auto out = Direction(float(column % sides) / sides);
        const auto normal = frames[i] * (isTip ? Vector3(0, 0, row == 0 ? -1 : 1) : Vector3(out, 0));
        // All columns of a tip meet at one point, 0.6 of the radius beyond the end. A tube of
        // radius 0.5 is thus 0.3 longer at each end than its points.
        return Vertex{.position = points[i] + normal * (isTip ? radius * 0.6f : radius),
                      .normal = normal,
                      .uv = {float(column) / sides, float(i) / last}};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Tube(const std::vector<Vector3>& points, float radius, int sides) {
    return Tube(points, std::vector{radius}, sides);
}

MeshBuilder::Shape MeshBuilder::Flat(const Outline& shape, const std::vector<Outline>& holes) {
    Shape flat(*this);
    AddCap(shape, holes, 0, -1);
    return flat;
}

MeshBuilder::Shape MeshBuilder::Extrude(const Outline& shape, float depth, float bevel,
                                        const std::vector<Outline>& holes) {
    Shape solid(*this);
    // The front and back bevels can at most meet halfway: a depth of 0.2 limits the bevel to 0.1.
    bevel = std::min(bevel, depth / 2);
    const auto rim = Oriented(shape, true);
    AddWall(rim, depth, bevel);

    std::vector<Outline> capHoles;
    for (const auto& hole : holes) {
        const auto holeRim = Oriented(hole, false);
        AddWall(holeRim, depth, bevel);
        // A hole's normals point into the hole, so the inset widens it. The cap's opening then
        // meets the outer edge of the bevel that AddWall made.
        capHoles.push_back(Inset(holeRim, bevel));
    }
    for (const float facing : {-1.0f, 1.0f}) AddCap(Inset(rim, bevel), capHoles, facing * depth / 2, facing);
    return solid;
}

MeshBuilder::Shape MeshBuilder::Inflate(const Outline& shape, float depth, int rings) {
    Shape cushion(*this);
    const auto rim = Oriented(shape, true);
    AddGrid(static_cast<int>(rim.size()), 2 * rings, [&](int column, int row) {
        const Corner corner(rim, column);
        // Runs from the front pole over the rim to the back pole, scaling the outline as it goes.
        // With 4 rings, row 0 is a point at the front, row 2 has 0.71 of the outline's size, and
        // row 4 is the full outline at z = 0.
        const auto arc = Direction(0.25f * (row - rings) / rings);
        const Vector3 position(corner.point * arc.x, depth / 2 * arc.y);
        // The distance from the origin to the line that touches the outline here. It stands in for
        // the radius in the normal of an ellipse, and is exact for a circle. The lower limit keeps
        // the normal's z pointing outward where that distance falls to zero or below.
        const float reach = std::max(glm::dot(corner.point, corner.Normal()), 0.01f * depth);
        const auto normal = Normalized(Vector3(corner.Normal() * (depth / 2 * arc.x), reach * arc.y));
        return Vertex{.position = position, .normal = normal, .uv = position};
    });
    return cushion;
}

MeshBuilder::Shape MeshBuilder::Plate(const Outline& shape, float thickness, float bevel,
                                      const std::vector<Outline>& holes) {
    // The extrusion is centred on its depth, so once it lies flat it must sink by half its
    // thickness to bring the top to 0. The turn has to come before the move.
    return Extrude(shape, thickness, bevel, holes).Rotate(Vector3(90, 0, 0)).Move({0, -thickness / 2, 0});
}

MeshBuilder::Shape MeshBuilder::Surface(Vector2Int cells, const std::function<Vector3(Vector2)>& pointAt) {
    constexpr float Step = 0.002f;
    Shape shape(*this);
    AddGrid(cells.x, cells.y, [&](int column, int row) {
        const auto uv = Vector2(column, row) / Vector2(cells);
        // A little inside the edge, where a pole has a slope too.
        const auto inner = glm::clamp(uv, 2 * Step, 1 - 2 * Step);
        const auto slope = [&](Vector2 step) { return (pointAt(inner + step) - pointAt(inner - step)) / Step; };
        // The order of the cross product decides the visible side: for the plane (u, v, 0) it
        // gives -z, toward the camera. Only the direction of the slopes matters, not their scale.
        return Vertex{
            .position = pointAt(uv), .normal = Normalized(glm::cross(slope({0, Step}), slope({Step, 0}))), .uv = uv};
    });
    return shape;
}

MeshBuilder::Shape MeshBuilder::Add(const Mesh& mesh) {
    Shape shape(*this);
    // Taken before the vertices are appended, since the copied indices count from 0. After 24
    // existing vertices, index 0 becomes 24.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto& data = mesh.Data();
    vertices.insert(vertices.end(), data.vertices.begin(), data.vertices.end());
    for (int slot = 0; const auto& indices : data.slots) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Added directly, not through AddTriangle, so the copy keeps the winding and every
            // triangle of its source.
            triangles.push_back({{first + indices[i], first + indices[i + 1], first + indices[i + 2]}, slot});
        }
        ++slot;
    }
    return shape;
}

MeshBuilder::Shape MeshBuilder::Group(const std::function<void()>& addShapes) {
    Shape shape(*this);
    // Runs after the handle is made, so the handle starts ahead of everything that is added here.
    addShapes();
    return shape;
}

MeshData MeshBuilder::Finish() const {
    MeshData data{vertices, {}};
    for (const auto& [corners, slot] : triangles) {
        // Slots that were passed over stay as empty lists, so a list's position remains its slot
        // number: triangles in slot 2 alone give three lists.
        if (slot >= std::ssize(data.slots)) data.slots.resize(slot + 1);
        data.slots[slot].insert(data.slots[slot].end(), corners.begin(), corners.end());
    }
    return data;
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto ab = vertices[b].position - vertices[a].position;
    const auto ac = vertices[c].position - vertices[a].position;
    const auto face = glm::cross(ab, ac);
    // Measured against the triangle's own edges, so that a tiny shape is not mistaken for an empty
    // one. This is what removes the collapsed triangles at poles and doubled rings.
    if (glm::length(face) <= 1e-6f * (SquaredLength(ab) + SquaredLength(ac))) return;

    // Callers may pass the corners in any order, but their normals must already point outward.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.push_back({{a, b, c}});
}

void MeshBuilder::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto index = AddVertex(vertexAt(column, row));
            // The first row and column have no cell behind them yet, and only supply vertices.
            if (row == 0 || column == 0) continue;
            // The same column one row earlier. With 4 columns a row holds 5 vertices, so vertex 6
            // finds 1 below it, and the cell becomes the triangles 0, 5, 6 and 0, 6, 1.
            const auto below = index - columns - 1;
            AddTriangle(below - 1, index - 1, index);
            AddTriangle(below - 1, index, below);
        }
    }
}

void MeshBuilder::AddCap(const Outline& shape, const std::vector<Outline>& holes, float z, float facing) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto addPoints = [&](const Outline& points) {
        for (const auto point : points) AddVertex({.position = {point, z}, .normal = {0, 0, facing}, .uv = point});
    };
    // The outline goes first and the holes follow in order, because the triangulation's indices
    // are used as positions in that sequence.
    addPoints(shape);
    std::ranges::for_each(holes, addPoints);
    for (const auto [a, b, c] : outline::Triangulate(shape, holes)) AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::AddWall(const Outline& shape, float depth, float bevel) {
    std::vector<std::pair<Corner, Vector2>> columns;
    // Goes one past the end to repeat the first corner and close the wall.
    for (std::size_t i = 0; i <= shape.size(); ++i) {
        const Corner corner(shape, i);
        // A sharp corner gets two columns at one place, each with the normal of its own edge. A
        // square thus has 10 columns, and of the 9 strips between them only the 4 sides have any
        // width.
        if (!corner.IsSmooth()) columns.emplace_back(corner, corner.before);
        columns.emplace_back(corner, corner.IsSmooth() ? corner.Normal() : corner.after);
    }

    // From the front to the back: the share of the normal that points outward, and the share that points along z.
    const auto rows = bevel > 0 ? std::vector<Vector2>{{0, -1}, {1, 0}, {1, 0}, {0, 1}} : std::vector(2, Vector2(1, 0));
    const int rowCount = static_cast<int>(rows.size());
    AddGrid(static_cast<int>(columns.size()) - 1, rowCount - 1, [&](int column, int row) {
        const auto& [corner, normal] = columns[column];
        const auto& arc = rows[row];
        const float side = row < rowCount / 2 ? -1 : 1;
        // The outermost rows are inset by the whole bevel and line up with the caps. For a depth
        // of 1 and a bevel of 0.1, z runs through -0.5, -0.4, 0.4 and 0.5; without a bevel there
        // are just the two rows at -0.5 and 0.5.
        const Vector3 position(corner.Inset(bevel * (1 - arc.x)), side * (depth / 2 - bevel) + bevel * arc.y);
        return Vertex{.position = position, .normal = {normal * arc.x, arc.y}, .uv = position};
    });
}

}  // namespace engine
