// One variant of the shaders assets/shaders/NAME.vert and NAME.frag.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

class Program {
public:
    /// Throws when the shaders cannot be read or compiled.
    Program(const std::string& name, const std::vector<std::string>& defines);

    void Use() const;

    /// For the program in use. A uniform that this variant lacks is ignored.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, const Matrix& value) const;

private:
    GlObject program{GlObject::Kind::Program};
};

}  // namespace engine::gl
