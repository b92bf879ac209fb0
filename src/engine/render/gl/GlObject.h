// Owns one object of OpenGL.
#pragma once

#include <cstddef>
#include <utility>

namespace engine::gl {

class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    ~GlObject();

    GlObject& operator=(GlObject other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }

    /// 0 for none.
    operator unsigned() const { return name; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
};

/// Beyond its edges the texture repeats, or else keeps the colour that it has there.
void BindTexture(unsigned name, bool repeats);

/// A place in the bound buffer, in the form that OpenGL wants.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's own convention
}

/// What a frame has cost.
struct DrawCount {
    int calls = 0;
    int triangles = 0;
    /// Sprites rasterised at a new size, the longest side among them in pixels, and the times the atlas was emptied.
    int renditions = 0;
    int longestRendition = 0;
    int atlasResets = 0;
};

}  // namespace engine::gl
