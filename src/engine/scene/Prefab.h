// A template: a builder function, plus one dormant prototype from which rules read its id, sprite, reward or model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/RectObject.h"

namespace engine {

/// Where a copy stands in the world when it wakes.
struct Placement {
    Vector3 position;
    /// None keeps the template's.
    std::optional<Quaternion> rotation;
};

class PrefabBase {
public:
    /// False for "no template".
    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const PrefabBase&) const = default;

protected:
    using Builder = std::function<Component&(SceneObject& root)>;

    PrefabBase() = default;
    PrefabBase(std::string name, bool isRect, Builder builder);

    Component& Prototype() const;
    Component& Create(SceneObject* parent, const std::optional<Placement>& placement) const;

private:
    struct Recipe;

    Component& Build(SceneObject& parent, const std::optional<Placement>& placement) const;

    std::shared_ptr<Recipe> recipe;
};

/// Cheap to copy. T may be incomplete where a Prefab is only stored.
template <class T>
class Prefab : public PrefabBase {
public:
    Prefab() = default;

    /// `builder` fills the root it is given and returns its main component: `T& (SceneObject& root)`, or
    /// `T& (RectObject& root)` for a piece of interface. Nothing wakes while it runs.
    template <class Function>
    Prefab(std::string name, Function builder)
        : PrefabBase(std::move(name), !std::is_invocable_v<Function, SceneObject&>,
                     [builder = std::move(builder)](SceneObject& root) -> T& {
                         if constexpr (std::is_invocable_v<Function, SceneObject&>) {
                             return builder(root);
                         } else {
                             return builder(*root.AsRect());
                         }
                     }) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Prefab(const Prefab<U>& derived)
        : PrefabBase(derived) {}

    /// The prototype, which never wakes.
    const T& operator*() const { return static_cast<const T&>(Prototype()); }
    const T* operator->() const { return &**this; }

    /// No template unless this is one of a U.
    template <class U>
    Prefab<U> As() const {
        Prefab<U> result;
        if (*this && dynamic_cast<const U*>(&Prototype())) static_cast<PrefabBase&>(result) = *this;
        return result;
    }

    /// Builds a copy, which keeps the template's local placement, and wakes it before returning.
    T& Instantiate(SceneObject& parent) const { return static_cast<T&>(Create(&parent, std::nullopt)); }
    T& Instantiate(SceneObject& parent, const Placement& at) const { return static_cast<T&>(Create(&parent, at)); }
    /// At the top of the scene.
    T& Instantiate() const { return static_cast<T&>(Create(nullptr, std::nullopt)); }
    T& Instantiate(const Placement& at) const { return static_cast<T&>(Create(nullptr, at)); }
};

}  // namespace engine
