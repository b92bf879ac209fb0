// The pulsing mark on the current level's bubble.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class MapCurrentLevelPointer : public Component {
public:
    /// They take the bubble's colour.
    std::vector<Ref<engine::Image>> images;
    bool autoplay = true;

    void Play();
    void Stop();
    void SetColor(Color color);

private:
    void OnEnable() override;
    void OnDisable() override;
};
