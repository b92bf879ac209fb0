// Looks assets up by key, in a catalogue that the scene's builders may fill.
#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "foundation/scene/TransformExtensions.h"

/// One group of assets by key. The locators of the scene, from the top down, are the catalogue.
class ResourceLocator : public Component {
public:
    template <class T>
    void Add(std::string key, T asset) {
        assets.insert_or_assign(std::move(key), std::move(asset));
    }

    /// A template is filed without its component's type; Prefab::As gives that back.
    template <class T>
    void Add(std::string key, const Prefab<T>& prefab) {
        assets.insert_or_assign(std::move(key), Prefab<Component>(prefab));
    }

    /// Null unless the key names a T.
    template <class T>
    const T* Locate(const std::string& key) const {
        const auto entry = assets.find(key);
        return entry == assets.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

private:
    std::map<std::string, std::any> assets;
};

struct AssetReference {
    std::string runtimeKey;
};

namespace AssetsExtensions {

/// The first locator that has a T under this key, or null.
template <class T>
const ResourceLocator* TryGetResourceLocator(const std::string& key) {
    if (key.empty()) return nullptr;
    for (const auto* locator : engine::Scene::Current().Root().FindAllInChildren<ResourceLocator>()) {
        if (locator->template Locate<T>(key)) return locator;
    }
    return nullptr;
}

/// As a template.
inline bool IsAssetReferenceExists(const AssetReference& assetReference) {
    return TryGetResourceLocator<Prefab<Component>>(assetReference.runtimeKey) != nullptr;
}

/// On the objects at the top of the scene.
template <class T>
T* GetComponentInTopChildren(const engine::Scene& scene) {
    return TransformExtensions::GetComponentInTopChildren<T>(scene.Root());
}

}  // namespace AssetsExtensions
