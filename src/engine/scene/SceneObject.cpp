#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/RectObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vector3 DivideOrZero(Vector3 vector, Vector3 divisor) {
    for (int i = 0; i < 3; ++i) vector[i] = divisor[i] == 0 ? 0 : vector[i] / divisor[i];
    return vector;
}

}  // namespace

SceneObject::~SceneObject() {
    for (const auto* child : std::exchange(children, {})) delete child;
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no component of type {}", Path(), type.name()));
}

// Activity and lifetime

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) return;
    RefreshActivity();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActivity() {
    // All flags are set before any callback runs, so a callback sees the whole subtree in its new state.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const auto& component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = isActive && !isDormant && (!parent || parent->isActiveInScene);
    if (std::exchange(isActiveInScene, active) == active) return;

    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (auto* child : children) child->PropagateActivity(affected);
}

void SceneObject::Destroy() {
    if (!std::exchange(isDoomed, true)) Scene::Current().doomed.emplace_back(*this);
}

bool SceneObject::IsBeingDestroyed() const {
    return isDoomed || (parent && parent->IsBeingDestroyed());
}

void SceneObject::DestroyChildren() {
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

void SceneObject::Adopt(Component* component, std::uint8_t callbacks) {
    components.emplace_back(component);
    component->object = this;
    component->callbacks = callbacks;
    component->Refresh();
}

void SceneObject::Notify(void (Component::*callback)()) {
    for (const auto& component : components) {
        if (component->isRunning) (component.get()->*callback)();
    }
}

// Hierarchy

SceneObject* SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 position) {
    auto* child = new SceneObject(std::move(childName));
    child->localPosition = position;
    child->isActiveInScene = isActiveInScene;
    AdoptChild(child);
    return *child;
}

RectObject& SceneObject::AddRect(std::string childName, Vector2 anchoredPosition, Vector2 size) {
    auto* child = new RectObject(std::move(childName));
    child->isActiveInScene = isActiveInScene;
    AdoptChild(child);
    return child->SetAnchoredPosition(anchoredPosition).SetSizeDelta(size);
}

void SceneObject::AdoptChild(SceneObject* child) {
    children.push_back(child);
    child->parent = this;
    Notify(&Component::OnChildrenChanged);
}

void SceneObject::LeaveParent() {
    std::erase(parent->children, this);
    std::exchange(parent, nullptr)->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (!newParent) newParent = &Scene::Current().Root();
    if (newParent == parent) return;
    if (newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    LeaveParent();
    newParent->AdoptChild(this);
    MarkMoved();
    OnParentResized();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(DivideOrZero(scale, parent->WorldScale()));
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::NotifyResized() {
    Notify(&Component::OnResized);
    for (auto* child : children) child->OnParentResized();
}

// Transform

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

Vector3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vector3 SceneObject::ToLocalPoint(Vector3 world) const {
    const glm::mat3 axes = WorldMatrix();
    const Vector3 offset = world - Position();
    if (std::abs(glm::determinant(axes)) > 1e-30f) return glm::inverse(axes) * offset;
    return DivideOrZero(glm::conjugate(Rotation()) * offset, WorldScale());
}

void SceneObject::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(isWorldStale, true)) return;
    Notify(&Component::OnMoved);
    for (auto* child : children) child->MarkMoved();
}

void SceneObject::UpdateWorldMatrix() const {
    Matrix local = glm::mat4_cast(localRotation);
    for (int i = 0; i < 3; ++i) local[i] *= localScale[i];
    local[3] = Vector4(localPosition, 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    isWorldStale = false;
}

}  // namespace engine
