// Base of the parts that exist once per running engine, so that components can reach theirs.
#pragma once

#include <stdexcept>

namespace engine {

template <class T>
class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current) throw std::logic_error("The engine is not running");
        return static_cast<T&>(*current);
    }

protected:
    Subsystem() {
        if (current) throw std::logic_error("Only one engine can run at a time");
        current = this;
    }

    ~Subsystem() { current = nullptr; }

private:
    static inline Subsystem* current = nullptr;
};

}  // namespace engine
