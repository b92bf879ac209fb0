/*
 * Fills one container with slots as wide and high as the container is tall, each holding a sprite
 * image or a copy of a mesh renderer. Both ways of filling it clear the row first and hide the
 * container when the list is empty. Only the sprite way records into icons, so Icons() is empty
 * after a row of models.
 */
#include "screens/map/MapLevelIconsView.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"

namespace {

/// A model shows 20 times its size, at 1000 canvas units to the world unit.
constexpr float ModelScale = 20 * 1000;

}  // namespace

void MapLevelIconsView::Clear() {
    container->DestroyChildren();
    icons.clear();
}

void MapLevelIconsView::AddIcons(const std::vector<engine::SpritePtr>& sprites) {
    Clear();
    container->SetActive(!sprites.empty());
    for (const auto& sprite : sprites) {
        // icons.size() grows with each push, so it doubles as the slot's number.
        auto& image = CreateSlot(icons.size()).Add<engine::Image>(sprite);
        image.SetPreserveAspect(true);
        icons.push_back(image);
    }
}

void MapLevelIconsView::AddIcons(const std::vector<Ref<engine::MeshRenderer>>& renderers) {
    Clear();
    container->SetActive(!renderers.empty());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        auto& copy = renderers[i]->CopyTo(CreateSlot(i));
        auto& model = copy.Object();
        // Must be read before SetLocalScale overwrites it. A world scale of 0.01 gives 0.01 *
        // 20000 = 200.
        const float scale = model.WorldScale().x * ModelScale;
        model.SetLocalRotation(engine::NoRotation);
        model.SetLocalScale(scale);
        // Cancels the mesh's own offset: with its centre at x = 0.5 and a scale of 200, the model
        // moves by -100.
        model.SetLocalPosition(-copy.LocalBounds().Center() * scale);
        engine::Log::Info("{0}", model.Path());
    }
}

RectObject& MapLevelIconsView::CreateSlot(std::size_t number) {
    return container->AddRect(fmt::format("Icon{0}", number), {}, Vector2(container->Size().y));
}
