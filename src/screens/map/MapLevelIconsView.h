// A row of small pictures or models attached to a bubble of the level map.
#pragma once

#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class MapLevelIconsView : public Component {
public:
    Ref<RectObject> container;

    const std::vector<Ref<engine::Image>>& Icons() const { return icons; }

    /// Each replaces what the row held.
    void AddIcons(const std::vector<engine::SpritePtr>& sprites);
    void AddIcons(const std::vector<Ref<engine::MeshRenderer>>& renderers);
    void Clear();

private:
    RectObject& CreateSlot(std::size_t number);

    std::vector<Ref<engine::Image>> icons;
};
