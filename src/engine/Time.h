// The clocks of the frame. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

#include "engine/Subsystem.h"

namespace engine {

class Time : public Subsystem<Time> {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 0.1f;

    /// Game seconds of this frame.
    static float Delta() { return Current().delta; }
    static float UnscaledDelta() { return Current().unscaledDelta; }
    /// Game seconds since the start.
    static double Now() { return Current().now; }
    /// Real seconds since the start, long frames counted in full.
    static double UnscaledNow() { return Current().unscaledNow; }
    static std::int64_t Frame() { return Current().frame; }

    static float Scale() { return Current().scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { Current().scale = scale; }

private:
    friend class Engine;

    void BeginFrame(float seconds);
    bool TakeFixedStep();

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    std::int64_t frame = 0;
};

}  // namespace engine
