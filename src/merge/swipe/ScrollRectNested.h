// The scroll views of a swipe menu: its own, and the kind inside a page, which hands it the drags across its axis.
#pragma once

#include "engine/canvas/ScrollView.h"
#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono {

class GlidraMenuScrollRect : public engine::ScrollView {};

class ScrollRectNested : public engine::ScrollView {
public:
    Ref<GlidraMenu> glidraMenu;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    bool routeToParent = false;
};

}  // namespace Tavrono
