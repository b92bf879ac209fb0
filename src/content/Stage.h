// What every builder of the scene is handed: the settings, and the scene as far as it has been built.
#pragma once

#include <string>

#include "engine/data/Config.h"
#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace content {

struct Stage {
    const engine::Config& config;
    SceneObject& root;

    /// A component that an earlier builder made. Nothing is awake yet, so the singletons' Instance is still empty.
    template <class T>
    T& Get() const {
        return root.GetInChildren<T>();
    }

    /// A component on an object of its own.
    template <class T>
    T& Add(const std::string& name) const {
        return root.AddChild(name).Add<T>();
    }

    /// The same, with its settings read from the file of that name.
    template <class T>
    T& AddConfigured(const std::string& name) const {
        auto& component = Add<T>(name);
        config.Read(name, component);
        return component;
    }
};

}  // namespace content
