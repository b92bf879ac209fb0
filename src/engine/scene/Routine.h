// Routines: coroutines that a component runs across frames. They stop when its object is deactivated or destroyed.
//
// Take a routine's arguments by value or as Refs: a reference may be gone after a wait. Write no lambda and no braced
// aggregate inside a co_await expression (GCC 12 destroys it twice); wait for a condition with
//     while (!condition) co_await engine::NextFrame();
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

/// What a routine can wait for.
class Wait {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}

protected:
    Wait(float seconds, bool isRealTime) : seconds(seconds), isRealTime(isRealTime) {}

private:
    float seconds;
    bool isRealTime;
};

struct NextFrame : Wait {
    NextFrame() : Wait(0, true) {}
};

/// Game time.
struct Seconds : Wait {
    explicit Seconds(float seconds) : Wait(seconds, false) {}
};

struct RealSeconds : Wait {
    explicit RealSeconds(float seconds) : Wait(seconds, true) {}
};

/// The return type of a routine. It does nothing until it is given to StartRoutine or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}

    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        coroutine.promise().caller = caller;
        return coroutine;
    }

    void await_resume() const {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// A weak handle to a started routine. An empty one is safe to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
