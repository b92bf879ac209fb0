/*
 * Turns a queue of mesh draws into instanced calls. Prepare sorts the draws by depth, groups those
 * that can share a call, writes one buffer with the instances of all batches, and sets the
 * uniforms that hold for the whole scene. Drawing then walks the opaque or the transparent
 * batches, sets the material, binds the mesh and points the instance attributes at the batch's
 * part of the buffer. Batches keep pointers into the queue, and each Prepare replaces those of the
 * one before.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace engine::gl {
namespace {

// A vertex takes locations 0 to 3; an instance takes 4 to 7, for three matrix rows and a colour.
constexpr GLuint FirstInstanceAttribute = 4;
constexpr GLuint InstanceAttributes = 4;

Vector3 Rgb(Color color) {
    return color.ToVector();
}

bool IsTransparent(const MeshDraw& draw) {
    return draw.color.a < 1 || draw.material->isTransparent;
}

/// The colour travels with each instance, so materials that differ in nothing else are drawn together.
bool CanShareCall(const MeshDraw& a, const MeshDraw& b) {
    // Each slot has its own range of indices, and a call draws a single range.
    if (a.mesh != b.mesh || a.slot != b.slot) return false;
    if (a.material == b.material) return true;

    Material recolored = *a.material;
    recolored.color = b.material->color;
    return recolored == *b.material;
}

}  // namespace

MeshPass::MeshPass(DrawCount& count, TextureSource textureOf)
    : count(count), textureOf(std::move(textureOf)), programs{Program("mesh", {}), Program("mesh", {"TEXTURED"})} {}

// The batches are built in local lists because textureOf may draw with this very pass, which runs
// Prepare again and overwrites the members. They, the fog, the instances and the uniforms are
// therefore set only after the last texture has been fetched.
void MeshPass::Prepare(const RenderQueue& queue, const Lighting& light, const Fog& sceneFog) {
    std::vector<const MeshDraw*> nearestFirst;
    for (const auto& draw : queue.Meshes()) nearestFirst.push_back(&draw);
    // Nearest first lets the depth test reject hidden pixels before they are shaded. Draws of
    // equal depth keep the order of the queue.
    std::ranges::stable_sort(nearestFirst, {}, &MeshDraw::depth);

    // See-through meshes are batched too, and so are in order of depth only within a batch and between whole batches.
    std::vector<Batch> solid, seeThrough;
    for (const auto* draw : nearestFirst) {
        auto& batches = IsTransparent(*draw) ? seeThrough : solid;
        auto batch =
            std::ranges::find_if(batches, [&](const Batch& other) { return CanShareCall(*other.draws[0], *draw); });
        if (batch == batches.end()) {
            const auto& texture = draw->material->texture;
            // A new batch goes to the end, so batches stand in the order of their nearest draw.
            batch = batches.insert(batch, {.texture = texture ? textureOf(*texture) : 0});
        }
        batch->draws.push_back(draw);
    }
    // Blending needs the farthest first. With mesh A at depths 2 and 9 and mesh B at 5, the
    // batches A(2, 9), B(5) become B(5), A(9, 2).
    std::ranges::reverse(seeThrough);
    for (auto& batch : seeThrough) std::ranges::reverse(batch.draws);

    opaque = std::move(solid);
    transparent = std::move(seeThrough);
    fog = sceneFog;
    Upload(queue.GetView());
    SetScene(queue.GetView(), light);
}

void MeshPass::Upload(const View& view) {
    instances.clear();
    for (auto* batches : {&opaque, &transparent}) {
        for (auto& batch : *batches) {
            batch.firstInstance = instances.size();
            for (const auto* draw : batch.draws) {
                // Shaders get the matrix by rows, already in eye space. The fourth row of an
                // affine matrix is always 0, 0, 0, 1, so three are enough.
                const auto rows = glm::transpose(view.view * draw->matrix);
                instances.push_back({{rows[0], rows[1], rows[2]}, draw->color.ToVector()});
            }
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
}

void MeshPass::SetScene(const View& view, const Lighting& light) {
    // Directions need only the rotation, without the view's translation.
    const glm::mat3 toEye(view.view);
    // Uniforms belong to a program, so both variants get the same values, whichever of them the
    // batches use.
    for (const auto& program : programs) {
        program.Use();
        program.Set("projection", view.projection);
        // The sign is turned because the setting tells where the light travels, while the shader
        // gets the way towards it.
        program.Set("toLight", toEye * -Normalized(light.direction));
        program.Set("worldUp", toEye * axis::Up);
        program.Set("lightColor", Rgb(light.color));
        program.Set("skyAmbient", Rgb(light.skyAmbient));
        program.Set("groundAmbient", Rgb(light.groundAmbient));
        program.Set("fogColor", Rgb(fog.color));
    }
}

void MeshPass::Draw(const std::vector<Batch>& batches) {
    // Told by address, so the caller has to pass the member itself and not a copy.
    const bool isOpaque = &batches == &opaque;
    glEnable(GL_DEPTH_TEST);
    // Transparent meshes are tested against depth but do not write it, so one does not hide
    // another that is drawn after it.
    glDepthMask(isOpaque);
    isOpaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);

    for (const auto& batch : batches) {
        const auto& draw = *batch.draws[0];
        Use(batch);
        Bind(*draw.mesh);

        // Attribute pointers take the buffer that is bound at the time of the call, and Bind may
        // have left another one bound.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // OpenGL ES 3.0 has no first instance for a draw call, so the pointers move instead. With
        // 64 bytes to an instance, a batch that starts at instance 3 reads its rows from bytes
        // 192, 208 and 224 and its colour from 240.
        for (GLuint i = 0; i < InstanceAttributes; ++i) {
            glVertexAttribPointer(FirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  Offset(batch.firstInstance * sizeof(Instance) + i * sizeof(Vector4)));
        }

        const auto& slots = draw.mesh->Data().slots;
        // Bind lays the slots end to end in one index buffer. If they hold 36, 12 and 6 indices,
        // slot 2 starts at index 48, which is byte 192.
        std::size_t firstIndex = 0;
        for (int slot = 0; slot < draw.slot; ++slot) firstIndex += slots[slot].size();
        const auto indexCount = slots[draw.slot].size();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                Offset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(batch.draws.size()));
        ++count.calls;
        count.triangles += static_cast<int>(indexCount / 3 * batch.draws.size());
    }
}

// Takes the look from the first draw; CanShareCall ensures that the others differ from it in
// colour at most.
void MeshPass::Use(const Batch& batch) const {
    const auto& material = *batch.draws[0]->material;
    const bool isGlossy = material.gloss > 0 && !material.isUnlit;
    const bool isFogged = fog.isEnabled && material.takesFog;

    const auto& program = programs[batch.texture ? 1 : 0];
    program.Use();
    program.Set("lit", material.isUnlit ? 0.0f : 1.0f);
    program.Set("gloss", isGlossy ? material.gloss : 0.0f);
    program.Set("rim", material.rim);
    // Passes the start of the fog and one over its length: from 20 to 70 gives 0.02. A factor of 0
    // turns the fog off, and the lower limit keeps the division finite when start and end meet.
    program.Set("fog", Vector2(fog.start, isFogged ? 1 / std::max(fog.end - fog.start, 1e-3f) : 0));
    material.isDoubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);

    if (!batch.texture) return;
    // In a repeating texture whole steps change nothing, so only the fraction of the offset is
    // sent, which keeps its precision however far it has scrolled.
    program.Set("tiling", Vector4(material.textureScale, glm::fract(material.textureOffset)));
    BindTexture(batch.texture, true);
}

// Leaves the mesh's vertex array bound, which Draw relies on. The buffers are filled while the
// entry has no layout yet; after that, binding is all it takes.
void MeshPass::Bind(const Mesh& mesh) {
    auto& [layout, vertices, indices] = buffers[mesh];
    if (layout) return glBindVertexArray(layout);

    const auto& data = mesh.Data();
    std::vector<std::uint32_t> allSlots;
    for (const auto& slot : data.slots) allSlots.insert(allSlots.end(), slot.begin(), slot.end());

    glBindVertexArray(layout = GlObject(GlObject::Kind::VertexArray));
    // The vertex array records this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices = GlObject(GlObject::Kind::Buffer));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(allSlots.size() * sizeof(std::uint32_t)),
                 allSlots.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices = GlObject(GlObject::Kind::Buffer));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);

    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    for (GLuint i = 0; i < FirstInstanceAttribute + InstanceAttributes; ++i) {
        // The instance attributes are only switched on here, advancing once per instance; Draw
        // sets where they read from.
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, i < FirstInstanceAttribute ? 0 : 1);
    }
}

}  // namespace engine::gl
