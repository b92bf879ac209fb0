/*
 * Collects quads on the processor and draws them in as few calls as their order allows. Begin
 * empties the pass; each Add projects a quad, drops it if it cannot show, finds the texture that
 * holds its sprite, and appends four vertices that join the last batch when they can. EndRun
 * closes a group of batches, Upload sends all vertices at once, and Draw may then draw the runs
 * separately. Runs are ranges of batches, so they hold only until the next Begin.
 */
#include "engine/render/gl/QuadPass.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// From this many pixels on, a cheaper shader is worth a draw call of its own.
constexpr float LargeArea = 30'000;

Color32 Premultiplied(Color color) {
    return Color32::From((color * Clamp01(color.a)).WithAlpha(color.a));
}

/// Pixels on the surface per unit of the sprite.
float Density(const Quad& quad, Vector2 pixels) {
    if (quad.spriteScale > 0) {
        // Width plus height stands for the size, so a quad of 100 by 50 units that covers 200 by
        // 100 pixels has a density of 2 at a scale of 1.
        const float units =
            glm::distance(quad.corners[0], quad.corners[3]) + glm::distance(quad.corners[0], quad.corners[1]);
        return quad.spriteScale * (pixels.x + pixels.y) / std::max(units, 1e-9f);
    }

    // Without a set scale, the density follows from the part of the sprite shown: a whole sprite
    // 64 units wide across 128 pixels gives 2. An axis with almost no span counts as 0, and the
    // sharper axis wins.
    const auto size = quad.sprite->Size();
    const auto along = [&](float length, Vector2 uvSpan) {
        const float units = glm::length(uvSpan * size);
        return units > 1e-3f ? length / units : 0;
    };
    return std::max(along(pixels.x, quad.uvs[3] - quad.uvs[0]), along(pixels.y, quad.uvs[1] - quad.uvs[0]));
}

/// What the shader needs to turn a distance field into a shape; zero for any other sprite.
Vector2 FieldEdge(const Quad& quad, float density) {
    const auto* field = std::get_if<Sprite::DistanceField>(&quad.sprite->GetSource());
    if (!field) return {};

    // The field's full range covers the spread on both sides of the outline. With a spread of 4
    // and a density of 1 the sharpness is 8; a weight of 2 then moves the threshold from 0.5 to
    // 0.25.
    const float texels = 2 * field->spread;
    // An edge that spans fewer than four of the field's 256 levels ripples.
    const float sharpness = std::clamp(density * texels, 1.0f, 64.0f);
    // Any lower, and the empty corners of the quad would show.
    const float lowest = 0.5f / sharpness;
    return {sharpness, std::max(0.5f - quad.weight / texels, lowest)};
}

}  // namespace

QuadPass::QuadPass(DrawCount& count, SpriteStore& sprites)
    : count(count), sprites(sprites), programs{Program("quad", {}), Program("quad", {"TEXTURED"})} {
    // The vertex array records the index buffer and the attribute pointers, so it is bound first,
    // and the vertex buffer before the pointers are set.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    GLuint location = 0;
    const auto attribute = [&](int components, GLenum type, std::size_t offset) {
        // Types other than float are normalised, which takes colour bytes from 0 to 255 to the
        // range 0 to 1.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(QuadVertex), Offset(offset));
        glEnableVertexAttribArray(location++);
    };
    attribute(4, GL_FLOAT, offsetof(QuadVertex, position));
    attribute(2, GL_FLOAT, offsetof(QuadVertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
    attribute(2, GL_FLOAT, offsetof(QuadVertex, field));
    attribute(2, GL_FLOAT, offsetof(QuadVertex, shine));
}

void QuadPass::Begin(Vector2Int surfaceSize) {
    size = surfaceSize;
    vertices.clear();
    batches.clear();
    runStart = 0;
}

void QuadPass::Add(std::span<const Quad> quads, const Matrix& toClip) {
    for (const auto& quad : quads) Add(quad, toClip);
}

void QuadPass::Add(const Quad& quad, const Matrix& toClip) {
    const auto projected = Project(quad, toClip);
    if (!projected) return;
    // A quad without a sprite still gets a place and a texture, which lets it join a batch of
    // quads that have one.
    if (!quad.sprite) return Append(quad, *projected, sprites.Place(nullptr, 1), {}, false);
    // A scrolling sprite needs a texture of its own, since repeating inside the atlas would run
    // into its neighbours.
    if (quad.textureOffset != Vector2()) return Add(quad, toClip, {sprites.Alone(*quad.sprite).TextureName()});

    const float density = Density(quad, projected->size);
    Append(quad, *projected, sprites.Place(quad.sprite, density, quad.isPrepared), FieldEdge(quad, density), false);
}

void QuadPass::Add(const Quad& quad, const Matrix& toClip, const Placement& picture) {
    // Coordinates outside 0 to 1 can only be meant to repeat.
    const bool repeats = quad.textureOffset != Vector2() ||
                         std::ranges::any_of(quad.uvs, [](Vector2 uv) { return uv != glm::clamp(uv, 0.0f, 1.0f); });
    if (const auto projected = Project(quad, toClip)) Append(quad, *projected, picture, {}, repeats);
}

void QuadPass::AddGradient(const Quad& quad, const Matrix& toClip, Color top) {
    const auto first = vertices.size();
    Add(quad, toClip);
    // Corners 1 and 2 are the upper ones. Add may have dropped the quad, in which case there are
    // no vertices to recolour.
    if (vertices.size() > first) vertices[first + 1].color = vertices[first + 2].color = Premultiplied(top);
}

// Asks for sprites at the density they would have, without adding vertices. Quads that are off the
// surface or fully transparent count as well, so Project would be too strict here.
void QuadPass::Prepare(std::span<const Quad> quads, const Matrix& toClip) {
    for (const auto& quad : quads) {
        if (!quad.sprite || quad.textureOffset != Vector2()) continue;
        const auto projected = ProjectAnywhere(quad, toClip);
        if (!std::isfinite(projected.extent) || projected.extent <= 0) continue;
        sprites.Prepare(*quad.sprite, Density(quad, projected.size));
    }
}

std::optional<QuadPass::Projected> QuadPass::Project(const Quad& quad, const Matrix& toClip) const {
    if (quad.color.a <= 0) return std::nullopt;
    const auto projected = ProjectAnywhere(quad, toClip);
    if (projected.isOff || !std::isfinite(projected.extent) || projected.extent <= 0) return std::nullopt;
    return projected;
}

QuadPass::Projected QuadPass::ProjectAnywhere(const Quad& quad, const Matrix& toClip) const {
    Projected projected;
    std::array<Vector2, 4> pixels;
    // One bit for each side of the view, which survives only if all four corners lie beyond that
    // side. A quad that surrounds the whole view has no such side and is kept.
    unsigned sidesBeyond = 0b1111;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto p = projected.corners[i] = toClip * Vector4(quad.corners[i], 1);
        sidesBeyond &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3;
        // The lower limit on w keeps corners at or behind the eye from dividing by zero or
        // flipping over. It affects the measured size only; the corners go to OpenGL as they are.
        pixels[i] = Vector2(p) / std::max(p.w, 1e-3f) * size / 2.0f;
    }

    projected.size = {glm::distance(pixels[0], pixels[3]), glm::distance(pixels[0], pixels[1])};
    // The diagonal is included so that the sum is zero only when all four corners coincide, and a
    // corner that is not a number spoils it, which the callers check.
    projected.extent = projected.size.x + projected.size.y + glm::distance(pixels[0], pixels[2]);
    projected.isOff = sidesBeyond != 0;
    return projected;
}

void QuadPass::Append(const Quad& quad, const Projected& projected, const Placement& picture, Vector2 field,
                      bool repeats) {
    const auto color = Premultiplied(quad.color);
    // Whole steps of a repeating texture look the same, so an offset of 12.25 is sent as 0.25 and
    // keeps its precision.
    const auto shift = quad.sprite ? glm::fract(quad.textureOffset) : Vector2();
    for (std::size_t i = 0; i < projected.corners.size(); ++i) {
        vertices.push_back({projected.corners[i],
                            picture.uvs.min + (quad.uvs[i] + shift) * picture.uvs.Size(),
                            color,
                            field,
                            {quad.shine.distances[i], quad.shine.strength}});
    }

    // Only quads with no sprite and no shine can do without the texture lookup.
    const bool isPlain =
        picture.texture == sprites.Place(nullptr, 1).texture && !quad.sprite && quad.shine.strength <= 0;
    // The four vertices are already in the list, so the quad's index is one less than the number
    // of quads.
    Join({.shader = isPlain ? Shader::Plain : Shader::Textured,
          .texture = picture.texture,
          .repeats = repeats,
          .clip = quad.clip,
          .firstQuad = vertices.size() / 4 - 1,
          .quadCount = 1,
          .area = projected.size.x * projected.size.y});
}

// Only the last batch of the current run is a candidate, because joining an earlier one would
// change what covers what.
void QuadPass::Join(const Batch& next) {
    if (batches.size() > runStart) {
        auto& last = batches.back();
        // The cheaper shader stays apart only when it covers much: a plain panel of 200 by 200
        // pixels, 40,000 in all, gets its own call, while one of 100 by 100 joins its textured
        // neighbour and takes the dearer shader.
        const auto& cheaper = last.shader < next.shader ? last : next;
        const bool isWasteful = last.shader != next.shader && cheaper.area > LargeArea;
        if (!isWasteful && last.texture == next.texture && last.repeats == next.repeats && last.clip == next.clip) {
            last.shader = std::max(last.shader, next.shader);
            last.area += next.area;
            ++last.quadCount;
            return;
        }
    }
    batches.push_back(next);
}

QuadPass::Run QuadPass::EndRun() {
    // Braces evaluate from left to right, so the old start is taken before the new one is set. A
    // run without quads has equal ends and draws nothing.
    return {std::exchange(runStart, batches.size()), batches.size()};
}

void QuadPass::Upload() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Every quad uses the same index pattern, so the index buffer depends only on their number and
    // is rebuilt only when that outgrows it.
    if (vertices.size() / 4 <= indexedQuads) return;

    // Four vertices make a quad, so this is twice the present number: 100 quads reserve indices
    // for 200, and a slowly growing count seldom rebuilds.
    indexedQuads = vertices.size() / 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < 4 * indexedQuads; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void QuadPass::Draw(Run run, Mode mode) {
    mode.isDepthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Quads never write depth; among themselves, the order of adding decides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    mode.isBlended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBindVertexArray(layout);

    for (const auto& batch : std::span(batches).subspan(run.firstBatch, run.endBatch - run.firstBatch)) {
        programs[static_cast<int>(batch.shader)].Use();
        BindTexture(batch.texture, batch.repeats);
        if (batch.clip) {
            const Vector2Int min = glm::round(glm::clamp(batch.clip->min, Vector2(), size));
            // Clamping against the lower corner keeps the box from having a negative size, which
            // OpenGL rejects. On a surface 256 wide, a clip from 300 to 400 becomes 256 to 256 and
            // shows nothing.
            const Vector2Int max = glm::round(glm::clamp(batch.clip->max, Vector2(min), size));
            glEnable(GL_SCISSOR_TEST);
            glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        }

        // Six indices to a quad, so a batch that starts at quad 10 reads from index 60.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quadCount), GL_UNSIGNED_INT,
                       Offset(6 * batch.firstQuad * sizeof(std::uint32_t)));
        // Switched off after each batch, since the scissor would also cut the next batch and any
        // later clear.
        glDisable(GL_SCISSOR_TEST);
        ++count.calls;
        count.triangles += static_cast<int>(2 * batch.quadCount);
    }
}

}  // namespace engine::gl
