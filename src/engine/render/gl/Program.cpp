/*
 * Builds a shader program from a vertex and a fragment file with a shared preamble, so that one
 * pair of files yields several variants through its defines. Failure at any stage throws with the
 * driver's log. The setters look a uniform up by name at each call and write to the program in
 * use.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/Assets.h"

namespace engine::gl {
namespace {

constexpr int LogSize = 2048;

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& preamble) {
    // The preamble has to come first, because GLSL accepts the version only at the very start of
    // the source.
    const auto source = preamble + ReadFile(AssetPath("shaders/" + file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    // Starts out empty, so the message below is well formed even if the driver writes no log. A
    // longer log is cut to this size.
    char log[LogSize] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, LogSize, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached. Doing this before the
    // throw means that a failed compile leaves nothing behind once the program is gone.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error("Cannot compile the shader " + file + ": " + log);
}

}  // namespace

Program::Program(const std::string& name, const std::vector<std::string>& defines) {
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    for (const auto& define : defines) preamble += "#define " + define + "\n";
    // Restarts the count, so line numbers in the driver's log match the file and not the text with
    // the preamble.
    preamble += "#line 1\n";

    Attach(program, GL_VERTEX_SHADER, name + ".vert", preamble);
    Attach(program, GL_FRAGMENT_SHADER, name + ".frag", preamble);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    char log[LogSize] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(program, LogSize, nullptr, log);
    // The member is complete by now, so its destructor still deletes the program when this throws.
    if (!isLinked) throw std::runtime_error("Cannot link the shaders " + name + ": " + log);
}

void Program::Use() const {
    glUseProgram(program);
}

void Program::Set(const char* uniform, float value) const {
    // OpenGL gives -1 for a name that it does not find and ignores a write to that location.
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Program::Set(const char* uniform, Vector2 value) const {
    glUniform2fv(glGetUniformLocation(program, uniform), 1, &value[0]);
}

void Program::Set(const char* uniform, Vector3 value) const {
    glUniform3fv(glGetUniformLocation(program, uniform), 1, &value[0]);
}

void Program::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(program, uniform), 1, &value[0]);
}

void Program::Set(const char* uniform, const Matrix& value) const {
    // No transposing: glm stores matrices by columns, as OpenGL reads them.
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace engine::gl
