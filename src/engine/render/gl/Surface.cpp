/*
 * Wraps framebuffers made of either one texture or a multisampled colour and depth pair, and moves
 * pixels between them, the window and main memory. Drawing starts with Bind or Clear; Blit then
 * resolves a multisampled scene into a flat surface or the window. Flat surfaces are filled by
 * Write and fetched by Read, or by ReadLater followed by TakeRead. These calls change the bound
 * framebuffer or texture and do not restore it, so bind the target again before drawing.
 */
#include "engine/render/gl/Surface.h"

#include <cstring>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine::gl {
namespace {

/// Every OpenGL ES 3 offers this many.
constexpr int Samples = 4;

// Attaches to whichever framebuffer is bound, so the constructor binds its own first.
GlObject AttachRenderbuffer(GLenum attachment, GLenum format, Vector2Int size) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GlObject AttachTexture(Vector2Int size) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The default filter expects mipmaps, and with a single level the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

void Premultiply(Texture& texture) {
    for (auto& pixel : texture.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        for (auto* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

void Unpremultiply(Texture& texture) {
    for (auto& pixel : texture.pixels) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // 100 at alpha 128 becomes (25500 + 64) / 128 = 199, so a round trip may be a step off.
        // The cap catches a channel above its alpha, such as 130 at 128, which would give 259.
        for (auto* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
        }
    }
}

Surface::Surface(Vector2Int size, Kind kind) : size(size), framebuffer(GlObject::Kind::Framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (kind != Kind::Flat) {
        color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, kind == Kind::Scene ? GL_RGBA8 : GL_RGB8, size);
        depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size);
    } else {
        color = AttachTexture(size);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot make a picture of {} by {} pixels", size.x, size.y));
    }
}

Surface Surface::Window(Vector2Int size) {
    Surface window;
    window.size = size;
    window.isWindow = true;
    return window;
}

std::optional<Surface::Kind> Surface::SceneForWindow() {
    // A multisampled picture is resolved only into pixels of exactly its own format.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto bits = [](GLenum channel) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, channel, &value);
        return value;
    };
    const bool hasBytes = bits(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
                          bits(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
                          bits(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8;
    const int alpha = bits(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    // Eight bits per colour with no alpha gives OpaqueScene, with eight bits of alpha Scene;
    // ten-bit colour or two-bit alpha gives none.
    if (!hasBytes || (alpha != 0 && alpha != 8)) return std::nullopt;
    return alpha == 0 ? Kind::OpaqueScene : Kind::Scene;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Surface::Clear(Color fill) const {
    Bind();
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    // Premultiplied like all other contents: white at alpha 0.5 clears to 0.5 in every channel.
    glClearColor(fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Surface::ClearDepth() const {
    Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Surface::CopyTo(const Surface& target, Vector2Int area) const {
    Blit(target.framebuffer, {}, area);
}

void Surface::CopyToWindow(Vector2Int origin) const {
    Blit(0, origin, size);
}

void Surface::Blit(unsigned target, Vector2Int origin, Vector2Int area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const auto end = origin + area;
    // Both rectangles have the same size, so nothing is scaled, and depth stays behind.
    glBlitFramebuffer(0, 0, area.x, area.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a flat surface, since only there does `color` name a texture.
void Surface::Write(const Texture& texture, Vector2Int origin) const {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, texture.size.x, texture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels.data());
}

Texture Surface::Read(Vector2Int area) const {
    Texture texture(area);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Waits until the drawing is done. A multisampled surface cannot be read this way and must be
    // resolved first.
    glReadPixels(0, 0, area.x, area.y, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
    return texture;
}

GlObject Surface::ReadLater() const {
    GlObject buffer(GlObject::Kind::Buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(sizeof(Color32) * size.x * size.y), nullptr,
                 GL_STREAM_READ);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // With a pack buffer bound, the null pointer means offset zero in that buffer.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Left bound, it would make Read's pointer count as an offset too.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return buffer;
}

// `size` must be that of the surface that ReadLater was called on. Mapping waits for the copy to
// finish; if it fails, the result is empty.
std::optional<Texture> Surface::TakeRead(const GlObject& buffer, Vector2Int size) {
    std::optional<Texture> texture;
    const auto bytes = sizeof(Color32) * size.x * size.y;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    if (const void* mapped =
            glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT)) {
        std::memcpy(texture.emplace(size).pixels.data(), mapped, bytes);
        // False means that the buffer's contents were lost while mapped, so the copy cannot be
        // relied on.
        if (!glUnmapBuffer(GL_PIXEL_PACK_BUFFER)) texture.reset();
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return texture;
}

}  // namespace engine::gl
