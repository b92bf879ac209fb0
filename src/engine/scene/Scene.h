// The tree of scene objects and the lifecycle of their components. It is built whole, and then woken.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene : public Subsystem<Scene> {
public:
    Scene();
    ~Scene();

    /// Its children are the objects at the top of the scene.
    SceneObject& Root() const { return *root; }

    /// The first T of the scene, by a search: for wiring and tests, not for every frame. Throws when there is none.
    template <class T>
    T& Get() const {
        return root->GetInChildren<T>();
    }

    /// Wakes `first` in the order given, then everything else from the top down. Each is enabled before the next wakes.
    void Wake(const std::vector<Component*>& first = {});

    /// Each tells every component that is awake on an active object.
    void SendFocusChanged(bool hasFocus);
    void SendPauseChanged(bool isPaused);
    void SendQuit();

    /// For finding leaks.
    std::size_t ObjectCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class PrefabBase;
    friend class SceneObject;

    struct Schedule {
        Component::Phase callback;
        void (Component::*method)();
        std::vector<Ref<Component>> components;
    };

    void Enlist(Component& component);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void Run(Schedule& schedule);
    template <class Message>
    void Send(const Message& message);

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<SceneObject> prototypes;
    std::vector<Ref<Component>> starts;
    Schedule fixedUpdates{Component::FixedUpdate, &Component::OnFixedUpdate};
    Schedule firstUpdates{Component::Update, &Component::OnUpdate};
    Schedule updates{Component::Update, &Component::OnUpdate};
    Schedule lateUpdates{Component::LateUpdate, &Component::OnLateUpdate};
    std::vector<Ref<SceneObject>> doomed;
};

}  // namespace engine
