// A multicast callback. A listener is an owner and a method; one whose owner is gone is skipped.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

/// What events of all argument types share.
class EventBase {
public:
    EventBase() = default;
    /// Listeners stay with the event they were added to: a copy starts without any.
    EventBase(const EventBase&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    /// Removes every listener of this owner, lambdas included.
    void RemoveAll(const Referable& owner);
    void Clear();

    /// Listeners held by all events of the process, for finding leaks.
    static std::size_t TotalListeners();

protected:
    /// The bytes of a method pointer; all zero for a lambda.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void AddListener(const Referable& owner, const MethodKey& method, Call call);
    void RemoveListener(const Referable& owner, const MethodKey& method);
    void RaiseWith(void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    void RemoveIf(const std::function<bool(const Listener&)>& isRemoved);

    // Replaced, never changed, so that raising works on a snapshot without copying it.
    std::shared_ptr<const Listeners> listeners;
};

/// A listener may take the event's arguments or none of them.
template <class... Args>
class Event : public EventBase {
public:
    /// Adding a pair that is already listening changes nothing.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        AddListener(owner, KeyOf(method), [&owner, method](void* arguments) { Invoke(arguments, method, owner); });
    }

    /// The lambda is called for as long as `owner` lives, so it may capture it.
    template <class Lambda>
    requires(!std::is_member_function_pointer_v<Lambda>) void Add(const Referable& owner, Lambda lambda) {
        AddListener(owner, {}, [lambda = std::move(lambda)](void* arguments) { Invoke(arguments, lambda); });
    }

    template <class Method>
    void Remove(const Referable& owner, Method method) {
        RemoveListener(owner, KeyOf(method));
    }

    /// A listener removed meanwhile still hears this one; a listener added meanwhile does not.
    void Raise(Args... args) const {
        Arguments arguments{args...};
        RaiseWith(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Function, class... Owner>
    static void Invoke([[maybe_unused]] void* arguments, const Function& function, Owner&... owner) {
        if constexpr (std::is_invocable_v<const Function&, Owner&..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(function, owner..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            std::invoke(function, owner...);
        }
    }
};

/// Turns true once an event has been raised. It listens for as long as it lives, which suits a routine:
///     engine::Heard merged(board.OnMerge);
///     while (!merged) co_await engine::NextFrame();
class Heard : public Referable {
public:
    template <class... Args>
    explicit Heard(Event<Args...>& event) {
        event.Add(*this, [this] { ++count; });
    }

    Heard(const Heard&) = delete;

    explicit operator bool() const { return count > 0; }
    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace engine
