/*
 * Builds objects from a recipe that copies of a prefab share, with Build behind both the prototype
 * and each created copy.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Scene.h"

namespace engine {

struct PrefabBase::Recipe {
    std::string name;
    bool isRect = false;
    Builder builder;
    Ref<Component> prototype;
};

PrefabBase::PrefabBase(std::string name, bool isRect, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), isRect, std::move(builder)})) {}

Component& PrefabBase::Prototype() const {
    if (!recipe) ThrowEmptyRef();
    // Built on first use, and again if the old one has been destroyed, since the Ref then reads
    // empty.
    if (!recipe->prototype) recipe->prototype = Build(*Scene::Current().prototypes, std::nullopt);
    return *recipe->prototype;
}

Component& PrefabBase::Create(SceneObject* parent, const std::optional<Placement>& placement) const {
    if (!recipe) ThrowEmptyRef();
    return Build(parent ? *parent : Scene::Current().Root(), placement);
}

Component& PrefabBase::Build(SceneObject& parent, const std::optional<Placement>& placement) const {
    SceneObject& root = recipe->isRect ? parent.AddRect(recipe->name) : parent.AddChild(recipe->name);
    root.isActiveInScene = false;
    // Held dormant until it is filled and placed, so that components wake at their final position.
    root.isDormant = true;

    Component& component = recipe->builder(root);
    if (placement) {
        root.SetPosition(placement->position);
        root.SetRotation(placement->rotation.value_or(root.LocalRotation()));
    }

    // The flag has to fall before activity is refreshed, or the root would still count as dormant.
    root.isDormant = false;
    root.RefreshActivity();
    return component;
}

}  // namespace engine
