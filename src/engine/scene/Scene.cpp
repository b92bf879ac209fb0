/*
 * Drives components through waking, start steps, updates, messages and destruction. Enlist puts a
 * component on the lists that its callbacks ask for. Run first gives newcomers their start step,
 * then calls the listed components and finally drops those no longer running. The bits in
 * `scheduled` record which lists hold a component, so that none takes it twice.
 */
#include "engine/scene/Scene.h"

#include "engine/Guarded.h"

namespace engine {
namespace {

std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = object.Children().size();
    for (const auto* child : object.Children()) count += CountBelow(*child);
    return count;
}

void CollectComponents(const SceneObject& object, std::vector<Component*>& all) {
    for (const auto& component : object.Components()) all.push_back(component.get());
    for (const auto* child : object.Children()) CollectComponents(*child, all);
}

}  // namespace

Scene::Scene() : root(std::make_unique<SceneObject>("Scene")), prototypes(std::make_unique<SceneObject>("Prototypes")) {
    root->isDormant = true;
    prototypes->isDormant = true;
}

Scene::~Scene() = default;

void Scene::Wake(const std::vector<Component*>& first) {
    root->isDormant = false;
    std::vector<Ref<Component>> all;
    root->PropagateActivity(all);

    for (auto* component : first) component->Refresh();
    for (const auto& component : all) component->Refresh();
}

std::size_t Scene::ObjectCount() const {
    // Neither the root itself nor the prototypes are counted.
    return CountBelow(*root);
}

template <class Message>
void Scene::Send(const Message& message) {
    std::vector<Component*> all;
    // Gathered before the first call, so a callback may add or move objects without upsetting the
    // walk.
    CollectComponents(*root, all);
    for (auto* component : all) {
        if (component->isAwake && component->Object().IsActiveInScene()) Guarded([&] { message(*component); });
    }
}

void Scene::SendFocusChanged(bool hasFocus) {
    Send([=](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Scene::SendPauseChanged(bool isPaused) {
    Send([=](Component& component) { component.OnPauseChanged(isPaused); });
}

void Scene::SendQuit() {
    Send([](Component& component) { component.OnQuit(); });
}

void Scene::Enlist(Component& component) {
    // A component with Start and an update callback that is already on the update list lacks only
    // Start, so it joins just `starts`.
    const int missing = component.callbacks & ~component.scheduled;
    component.scheduled = component.callbacks;
    if (missing & Component::Start) starts.emplace_back(component);
    for (auto* schedule : {&fixedUpdates, component.updatesFirst ? &firstUpdates : &updates, &lateUpdates}) {
        if (missing & schedule->callback) schedule->components.emplace_back(component);
    }
}

void Scene::RunStarts() {
    // By index: a start step may enable more components.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        auto* component = starts[i].Get();
        if (!component) continue;
        // Cleared before the running check: a component stopped before its turn keeps Start in
        // `callbacks` and can be enlisted for it again.
        component->scheduled &= ~Component::Start;
        if (!component->isRunning) continue;
        component->callbacks &= ~Component::Start;
        Guarded([=] { component->OnStart(); });
    }
    starts.clear();
}

void Scene::Run(Schedule& schedule) {
    RunStarts();

    auto& components = schedule.components;
    // The count is fixed up front, so components enlisted by a callback wait for the next pass
    // over this list.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        auto* component = components[i].Get();
        // Start may still be set on a component enabled during this pass; it gets no update before
        // its start step.
        if (!component || !component->isRunning || (component->callbacks & Component::Start)) continue;
        Guarded([&] { (component->*schedule.method)(); });
    }

    std::erase_if(components, [&](const Ref<Component>& component) {
        if (!component) return true;
        // Gives the bit back, so that Enlist can add the component again later.
        if (!component->isRunning) component->scheduled &= ~schedule.callback;
        return !component->isRunning;
    });
}

void Scene::RunFixedUpdates() {
    Run(fixedUpdates);
}

void Scene::RunUpdates() {
    // Each Run empties `starts` first, so a component enabled in the first pass has its start step
    // before the second.
    Run(firstUpdates);
    Run(updates);
}

void Scene::RunLateUpdates() {
    Run(lateUpdates);
}

void Scene::RunDestruction() {
    // Objects are freed here and nowhere else, so plain pointers stay good throughout any callback.
    std::vector<Component*> components;
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        auto* object = doomed[i].Get();
        // An object listed twice is freed at its first turn and reads as empty at the second.
        if (!object) continue;

        object->isDormant = true;
        object->RefreshActivity();

        components.clear();
        CollectComponents(*object, components);
        for (auto* component : components) {
            // Asked at each turn, since an earlier callback may have moved this component's object
            // out of the doomed branch.
            if (component->isAwake && component->Object().IsInside(*object)) Guarded([=] { component->OnDestroy(); });
        }

        object->LeaveParent();
        delete object;
    }
    doomed.clear();
}

}  // namespace engine
