// Scrolls the texture of the model or the image on its object, on real time.
#pragma once

#include <string>

#include "engine/render/Material.h"
#include "foundation/Vocabulary.h"

class TextureOffsetAnimator : public Component {
public:
    /// Whole textures per second.
    Vector2 speed;
    /// A model's material scrolls on everything that shares it.
    int materialIndex = 0;
    std::string textureName{engine::Material::MainTexture};

private:
    void OnWake() override;
    void OnLateUpdate() override;

    engine::MaterialPtr material;
    Ref<engine::Image> image;
};
