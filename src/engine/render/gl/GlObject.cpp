/*
 * Creates and deletes OpenGL objects by kind, so that a name is released exactly once, by
 * whichever GlObject holds it last. Both ends need the context to be current.
 */
#include "engine/render/gl/GlObject.h"

#include <initializer_list>

#include <GLES3/gl3.h>

namespace engine::gl {

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // Default-made and moved-from objects hold 0 and make no call to OpenGL.
    if (name == 0) return;

    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

void BindTexture(unsigned name, bool repeats) {
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        // Wrapping is stored in the texture, not in the binding. One texture may be drawn
        // repeating in one batch and clamped in the next, so the mode is set at every bind.
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace engine::gl
