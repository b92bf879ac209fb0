// The answer of a service that comes in a later frame:
//     while (!request.IsDone()) co_await engine::NextFrame();
#pragma once

#include <memory>
#include <optional>

namespace platform {

/// Copies share the one answer.
template <class T>
class Pending {
public:
    bool IsDone() const { return answer->has_value(); }
    /// Throws before it is done.
    const T& Result() const { return answer->value(); }

    /// For the service.
    void Resolve(T result) const { *answer = std::move(result); }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}  // namespace platform
