// Sizes its rectangle to the text of the label on the same object.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class FitToTextSize : public Component {
public:
    enum class OrientationType { Both = 0, Horizontal = 1, Vertical = 2 };

    /// A text no larger than this counts as empty, and changes nothing.
    static constexpr float Error = 0.001f;

    OrientationType orientation = OrientationType::Both;
    bool autoUpdate = false;

    void UpdateSize();

private:
    void OnUpdate() override;

    std::string lastText;
    float lastFontSize = 0;
};
