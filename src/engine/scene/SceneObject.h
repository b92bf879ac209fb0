// A node of the scene: a transform, an active flag, components and children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectObject;

class SceneObject : public Referable {
public:
    explicit SceneObject(std::string name) : name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// "Canvas/HUD/Start", for messages.
    std::string Path() const;

    std::string tag;
    /// From 0 to 31; a layer mask has the bit 1 << layer.
    int layer = 0;

    // Activity and lifetime

    /// The object's own flag, whatever its parents.
    bool IsActive() const { return isActive; }
    /// Active with all its parents, in a scene that has been woken.
    bool IsActiveInScene() const { return isActiveInScene; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    /// Destroy has been called on this object or a parent.
    bool IsBeingDestroyed() const;

    // Hierarchy

    /// Null for an object at the top of the scene.
    SceneObject* Parent() const;
    /// In drawing order. Copy the list before a loop that can add or move children.
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject& AddChild(std::string childName, Vector3 localPosition = {});
    /// A child rectangle, anchored at the centre.
    RectObject& AddRect(std::string childName, Vector2 anchoredPosition = {}, Vector2 size = {});
    /// Null moves the object to the top of the scene.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    /// An index past the end puts it last, that is, on top.
    void SetSiblingIndex(int index);
    void DestroyChildren();
    /// Also true of the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    /// Null unless this is an interface rectangle.
    virtual RectObject* AsRect() { return nullptr; }

    // Components

    /// On an object that is active in the scene the component wakes at once. While the scene or a template is being
    /// built it does not, so its fields can be set first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Adopt(component, Component::CallbacksOf<T>());
        return *component;
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As Find, but throws when there is none.
    template <class T>
    T& Get() const {
        if (auto* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    /// Searches this object, then upward.
    template <class T>
    T* FindInParents() const {
        if (auto* found = Find<T>()) return found;
        return parent ? parent->FindInParents<T>() : nullptr;
    }

    /// Searches this object, then depth first, inactive objects included.
    template <class T>
    T* FindInChildren() const {
        if (auto* found = Find<T>()) return found;
        for (const auto* child : children) {
            if (auto* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// As FindInChildren, but throws when there is none.
    template <class T>
    T& GetInChildren() const {
        if (auto* found = FindInChildren<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    /// In the order of FindInChildren.
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Transform

    Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the scales up the hierarchy.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * axis::Right; }
    Vector3 Up() const { return Rotation() * axis::Up; }
    Vector3 Forward() const { return Rotation() * axis::Forward; }
    void SetUp(Vector3 direction) { SetRotation(FromToRotation(axis::Up, direction)); }

    const Matrix& WorldMatrix() const {
        if (isWorldStale) UpdateWorldMatrix();
        return worldMatrix;
    }

    Vector3 ToWorldPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    /// An axis scaled to nothing gives 0.
    Vector3 ToLocalPoint(Vector3 world) const;

protected:
    virtual void OnParentResized() {}
    void NotifyResized();

private:
    friend class PrefabBase;
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto* child : children) child->Collect(all);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Adopt(Component* component, std::uint8_t callbacks);
    void AdoptChild(SceneObject* child);
    void LeaveParent();
    void Notify(void (Component::*callback)());
    void MarkMoved();
    void UpdateWorldMatrix() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);

    std::string name;
    SceneObject* parent = nullptr;
    /// Owned.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vector3 localPosition;
    Quaternion localRotation = NoRotation;
    Vector3 localScale{1};
    mutable Matrix worldMatrix;
    mutable bool isWorldStale = true;

    bool isActive = true;
    bool isActiveInScene = false;
    /// Still being built, or a template's prototype: nothing under it wakes.
    bool isDormant = false;
    bool isDoomed = false;
};

}  // namespace engine
