// A flat, shifted copy under the image or label on the same object. SetEnabled switches it.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class ShadowEffect : public Component {
public:
    ShadowEffect() = default;
    ShadowEffect(Color color, Vector2 offset) : color(color), offset(offset) {}

    Color color{0, 0, 0, 0.35f};
    Vector2 offset{0, -5};
};

}  // namespace engine
