/*
 * Runs the recipe on the first request, then keeps the triangles and their bounds for later calls.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

namespace engine {

const MeshData& Mesh::Data() const {
    if (data) return *data;

    MeshBuilder builder;
    recipe(builder);
    data = builder.Finish();

    // Starts at a real vertex, as a default box could take in space the shape never reaches.
    if (!data->vertices.empty()) bounds = {data->vertices[0].position, data->vertices[0].position};
    for (const auto& vertex : data->vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return *data;
}

const Bounds& Mesh::GetBounds() const {
    // The bounds are filled in only while the data is built.
    Data();
    return bounds;
}

}  // namespace engine
