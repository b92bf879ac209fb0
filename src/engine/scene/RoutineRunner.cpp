#include "engine/scene/RoutineRunner.h"

#include "engine/Guarded.h"
#include "engine/Time.h"

namespace engine {

struct RoutineRun {
    RoutineRun(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool IsDue() const {
        // Frame times add up with rounding errors; a wait of exactly six frames must not take seven.
        constexpr double Tolerance = 1e-6;
        return waitingSince < Time::Frame() && (isRealTime ? Time::UnscaledNow() : Time::Now()) + Tolerance >= dueAt;
    }

    Ref<Component> owner;
    Routine routine;
    /// The routine itself, or the one that it is waiting for.
    std::coroutine_handle<> next;
    std::int64_t waitingSince = 0;
    double dueAt = 0;
    bool isRealTime = false;
    bool isOver = false;
};

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    RoutineRun& run = *RoutineRunner::Current().executing;
    run.next = routine;
    run.waitingSince = Time::Frame();
    run.isRealTime = isRealTime;
    run.dueAt = (isRealTime ? Time::UnscaledNow() : Time::Now()) + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto locked = run.lock()) locked->isOver = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(owner, std::move(routine)));
    run->next = run->routine.coroutine;
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& run : runs) {
        if (run->owner.Get() == &owner) run->isOver = true;
    }
}

void RoutineRunner::Step() {
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.owner) run.isOver = true;
        if (!run.isOver && run.IsDue()) Resume(run);
    }

    // The locals of a stopped routine may start or stop others as they go, so they go once the list is whole again.
    std::vector<std::shared_ptr<RoutineRun>> over;
    std::ranges::copy_if(runs, std::back_inserter(over), &RoutineRun::isOver);
    std::erase_if(runs, [](const auto& run) { return run->isOver; });
}

void RoutineRunner::Resume(RoutineRun& run) {
    RoutineRun* const outer = std::exchange(executing, &run);
    run.next.resume();
    executing = outer;

    if (!run.routine.coroutine.done()) return;
    run.isOver = true;
    Guarded([&] { run.routine.await_resume(); });
}

}  // namespace engine
