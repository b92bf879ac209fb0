// Keeps its rectangle over the whole canvas, wherever its parent lies: an overlay in a window that the banner has
// lifted can then still be placed by canvas points.
#pragma once

#include "foundation/Vocabulary.h"

class FitToCanvas : public Component {
private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit() const;
};
