// Puts the rectangles of a swipe menu that has been built back into their proper layout when it wakes.
#pragma once

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono {

class GlidraMenuGenerator : public Component {
public:
    Ref<RectObject> headersParent;
    Ref<RectObject> menusParent;
    Ref<RectObject> menusContent;
    Ref<GlidraMenu> glidraMenu;
    Ref<GlidraMenuScrollRect> glidraMenuScrollRect;

    /// Hands the rectangles to the menu. Until then the generator does nothing.
    void Initialize();

private:
    void OnWake() override;

    bool initialized = false;
};

}  // namespace Tavrono
