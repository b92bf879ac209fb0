/*
 * Keeps an event's listeners in a shared list that is replaced whole when it changes. AddListener
 * and RemoveIf build a new list and swap it in. RaiseWith walks the list it took at the start, so
 * a listener may add, remove or clear during a raise.
 */
#include "engine/scene/Event.h"

#include "engine/Guarded.h"

namespace engine {
namespace {

std::size_t totalListeners = 0;

}  // namespace

struct EventBase::Listener {
    Listener(const Referable& owner, const MethodKey& method, Call call)
        : owner(owner.GetLifetime()), method(method), call(std::move(call)) {
        // Counts Listener objects, not list entries: successive lists share them, and a removed
        // one counts until the last snapshot holding it goes.
        ++totalListeners;
    }

    Listener(const Listener&) = delete;
    ~Listener() { --totalListeners; }

    bool Is(const Referable& otherOwner, const MethodKey& otherMethod) const {
        return owner.Id() == otherOwner.InstanceId() && method == otherMethod;
    }

    Lifetime owner;
    MethodKey method;
    Call call;
};

EventBase::~EventBase() = default;

std::size_t EventBase::TotalListeners() {
    return totalListeners;
}

void EventBase::AddListener(const Referable& owner, const MethodKey& method, Call call) {
    Listeners next;
    if (listeners) {
        for (const auto& listener : *listeners) {
            // An all-zero key marks a lambda, which never counts as a duplicate. Returning here
            // drops the half-built list and keeps the old one.
            if (method != MethodKey{} && listener->Is(owner, method)) return;
            if (listener->owner.IsAlive()) next.push_back(listener);
        }
    }
    next.push_back(std::make_shared<const Listener>(owner, method, std::move(call)));
    listeners = std::make_shared<const Listeners>(std::move(next));
}

void EventBase::RemoveListener(const Referable& owner, const MethodKey& method) {
    RemoveIf([&](const Listener& listener) { return listener.Is(owner, method); });
}

void EventBase::RemoveAll(const Referable& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner.Id() == owner.InstanceId(); });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& isRemoved) {
    if (!listeners) return;
    Listeners next = *listeners;
    // Listeners whose owners are gone leave here too, whichever listener is being removed.
    std::erase_if(next, [&](const auto& listener) { return !listener->owner.IsAlive() || isRemoved(*listener); });
    listeners = std::make_shared<const Listeners>(std::move(next));
}

void EventBase::Clear() {
    listeners.reset();
}

void EventBase::RaiseWith(void* arguments) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
        // Asked just before each call, as an earlier listener may have destroyed this owner.
        if (listener->owner.IsAlive()) Guarded([&] { listener->call(arguments); });
    }
}

}  // namespace engine
