// Hands the button on its object the scroll view around it, once a list has had time to take the button in.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButtonScrollRectDetector : public Component {
private:
    void OnStart() override;
    void Detect() const;
};
