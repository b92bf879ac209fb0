// Base of all behaviour: a component sits on a scene object and overrides the callbacks that it needs.
#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class RectObject;
class SceneObject;

class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object; }
    /// The object as an interface rectangle. Throws when it is not one.
    RectObject& Rect() const;

    /// The component's own switch, whatever its object's state.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Runs the first step at once. On an inactive object it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The engine calls these. Override them as protected or private; a component pays only for those that it has.

    /// Once, when the object is first active in the scene.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Fifty times per second of game time.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After the frame's updates, tweens and routines.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    // For the engine's own components. They come only while enabled, and must do no more than take note.

    /// The object's place in the world is out of date. Not repeated until somebody has read the new one.
    virtual void OnMoved() {}
    /// The size of the object's rectangle changed.
    virtual void OnResized() {}
    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

protected:
    /// Makes this component update before all others. Call it from the constructor.
    void UpdateFirst() { updatesFirst = true; }

private:
    friend class Scene;
    friend class SceneObject;

    enum Phase : std::uint8_t { Start = 1, FixedUpdate = 2, Update = 4, LateUpdate = 8 };

    /// An override changes the type of the method pointer, or is out of reach.
    template <class T>
    static constexpr std::uint8_t CallbacksOf() {
        using Inherited = void (Component::*)();
        constexpr bool start = !requires {
            requires std::same_as<decltype(&T::OnStart), Inherited>;
        };
        constexpr bool fixed = !requires {
            requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
        };
        constexpr bool update = !requires {
            requires std::same_as<decltype(&T::OnUpdate), Inherited>;
        };
        constexpr bool late = !requires {
            requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
        };
        return (start ? Start : 0) | (fixed ? FixedUpdate : 0) | (update ? Update : 0) | (late ? LateUpdate : 0);
    }

    /// Wakes, enables or disables the component until it matches its switch and its object.
    void Refresh();

    SceneObject* object = nullptr;
    std::uint8_t callbacks = 0;
    /// The callbacks for which the scene has this component on a list.
    std::uint8_t scheduled = 0;
    bool isEnabled = true;
    bool isAwake = false;
    bool isWaking = false;
    bool isRunning = false;
    bool updatesFirst = false;
    bool hasStartedRoutines = false;
};

}  // namespace engine
