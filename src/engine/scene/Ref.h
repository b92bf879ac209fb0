// Weak handles that cannot dangle: a Ref reads as empty once its target is destroyed, and using an empty one throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Tells whether one particular Referable still exists.
class Lifetime {
public:
    bool IsAlive() const { return *slot == id; }
    /// Unique in the process and never reused.
    std::int64_t Id() const { return id; }

private:
    friend class Referable;

    static constexpr std::int64_t Vacant = -1;

    // Slots are recycled but never freed, so reading one is always safe.
    const std::int64_t* slot = &Vacant;
    std::int64_t id = 0;
};

/// Base of whatever a Ref can point at, and so of whatever can listen to an event or own a tween.
/// Scene objects and components are; plain objects may be. A copy is a new identity.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    std::int64_t InstanceId() const { return lifetime.id; }
    const Lifetime& GetLifetime() const { return lifetime; }

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyRef();

/// T may be incomplete where a Ref is only stored or dereferenced, and may be an interface that a Referable implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object) {
        if (object) lifetime = LifetimeOf(*object);
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : target(&object), lifetime(LifetimeOf(object)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowEmptyRef();
        return target;
    }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static const Lifetime& LifetimeOf(const U& object) {
        if constexpr (std::is_base_of_v<Referable, U>) {
            return object.GetLifetime();
        } else {
            return dynamic_cast<const Referable&>(object).GetLifetime();
        }
    }

    T* target = nullptr;
    Lifetime lifetime;
};

template <class T>
requires std::derived_from<T, Referable> Ref(T&)
->Ref<T>;

}  // namespace engine
