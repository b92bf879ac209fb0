// One run of the engine: it owns the scene and the subsystems and steps them, a frame at a time, in a fixed order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Input.h"

namespace engine {

class Scene;

class Engine {
public:
    explicit Engine(std::uint64_t seed = 1, Vector2Int screenSize = {540, 960});
    /// Frees everything without running any callback.
    ~Engine();

    Scene& GetScene();

    /// Everything of a frame up to drawing. `serviceCallbacks` runs first, once the frame's time and input are set.
    void Step(const FrameInput& input, const std::function<void()>& serviceCallbacks = {});

private:
    struct Subsystems;
    std::unique_ptr<Subsystems> subsystems;
};

}  // namespace engine
