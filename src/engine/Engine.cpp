/*
 * Owns the subsystems and runs them through one frame in a fixed order: clock and input, service
 * callbacks, starts, fixed steps, pointer events, updates, tweens, routines, late updates,
 * rendering, destruction and layout. Each stage sees what the earlier ones did in the same frame.
 * The methods of Time and Input that open a frame are here too.
 */
#include "engine/Engine.h"

#include "engine/Guarded.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/BodyWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

/// Freed from the last to the first: what runs on the scene, then the scene, then what its components registered with.
struct Engine::Subsystems {
    Time time;
    Input input;
    PhysicsWorld physics;
    BodyWorld bodies;
    RenderSystem rendering;
    CanvasSystem canvases;
    Audio audio;

    Scene scene;
    TweenRunner tweens;
    RoutineRunner routines;
};

Engine::Engine(std::uint64_t seed, Vector2Int screenSize) : subsystems(std::make_unique<Subsystems>()) {
    Random::Seed(seed);
    // Makes the screen size known before the first Step.
    subsystems->input.BeginFrame({.screenSize = screenSize});
}

Engine::~Engine() = default;

Scene& Engine::GetScene() {
    return subsystems->scene;
}

void Engine::Step(const FrameInput& input, const std::function<void()>& serviceCallbacks) {
    auto& all = *subsystems;

    all.time.BeginFrame(input.seconds);
    all.input.BeginFrame(input);
    all.canvases.BeginFrame();
    if (serviceCallbacks) Guarded(serviceCallbacks);

    all.scene.RunStarts();
    // Runs as often as the game time has gained whole fixed steps, which may be not at all or
    // several times in a frame.
    while (all.time.TakeFixedStep()) {
        all.scene.RunFixedUpdates();
        all.bodies.Step(Time::FixedDelta);
        all.physics.SendContacts();
    }

    all.canvases.SendPointerEvents();
    all.scene.RunUpdates();
    all.tweens.Step();
    all.routines.Step();
    all.scene.RunLateUpdates();
    all.rendering.Update();
    // Comes after the stages that walk the scene, so objects are not removed under them.
    all.scene.RunDestruction();
    all.canvases.LayOut();
}

void Time::BeginFrame(float seconds) {
    ++frame;
    // The limit keeps one long hitch from causing a burst of fixed steps, while `unscaledNow`
    // takes the full time.
    unscaledDelta = std::min(seconds, MaxDelta);
    // A negative scale counts as 0, so the game time cannot run backwards.
    delta = unscaledDelta * std::max(scale, 0.0f);
    unscaledNow += seconds;
    now += delta;
}

bool Time::TakeFixedStep() {
    // What is left over stays for the next frame: with a step of 0.02 and 0.05 to catch up, two
    // steps run and 0.01 remains.
    if (fixedNow + FixedDelta > now) return false;
    fixedNow += FixedDelta;
    return true;
}

void Input::BeginFrame(const FrameInput& input) {
    // Keeps the last frame's input for comparison before the new one overwrites `now`.
    std::swap(before, now);
    now = input;
    if (now.touches.empty()) return;

    // The first touch stands in for the mouse; one that ended or was canceled reads as a released
    // button.
    const Touch& first = now.touches.front();
    now.mousePosition = first.position;
    now.isMouseHeld = first.phase != Touch::Phase::Ended && first.phase != Touch::Phase::Canceled;
}

}  // namespace engine
