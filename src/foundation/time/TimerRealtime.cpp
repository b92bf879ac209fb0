/*
 * Works out the remaining time from a start time and a duration, so nothing is lost between frames
 * or sessions. Waking loads both, and each update refreshes the cached remainder and the views
 * before it raises events. IsActive reads only that cache, so Refresh has to run before it is
 * asked.
 */
#include "foundation/time/TimerRealtime.h"

#include <fmt/format.h>

#include "foundation/time/TimerView.h"
#include "platform/Store.h"

namespace {

std::string StartKey(int id) {
    return fmt::format("TimerRealtime{}.StartTimeUtc", id);
}

std::string DurationKey(int id) {
    return fmt::format("TimerRealtime{}.Duration", id);
}

}  // namespace

void TimerRealtime::OnWake() {
    durationSeconds = platform::Saves().Get<float>(DurationKey(id));
    countdownStartTimeUtc = platform::Saves().Get<DateTime>(StartKey(id));
    if (durationSeconds <= 0) return;

    Refresh();
    // Nothing remains, so the countdown ran out before this waking.
    if (!IsActive()) InvokeFinished();
}

void TimerRealtime::OnUpdate() {
    if (!IsActive()) return;

    Refresh();
    OnTick.Raise();
    // Asked again after OnTick, since a listener may have started a new countdown, which must not
    // be reported as finished.
    if (!IsActive()) InvokeFinished();
}

void TimerRealtime::OnPauseChanged(bool isPaused) {
    if (isPaused) ForceSave();
}

bool TimerRealtime::IsCountdownCompleted() const {
    return durationSeconds <= 0 || ElapsedSeconds() >= durationSeconds;
}

float TimerRealtime::RemainingTimeSeconds() const {
    // Subtracting before rounding keeps it in step with IsCountdownCompleted over a countdown of hours.
    return static_cast<float>(std::max(durationSeconds - ElapsedSeconds(), 0.0));
}

void TimerRealtime::StartCountdownSeconds(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;

    durationSeconds = seconds;
    countdownStartTimeUtc = DateTime::UtcNow();
    // Lets OnFinished be raised again for the new countdown.
    isFinishedInvoked = false;
    Refresh();
    ForceSave();
}

void TimerRealtime::ForceSave() const {
    platform::Saves().Set(StartKey(id), countdownStartTimeUtc);
    platform::Saves().Set(DurationKey(id), durationSeconds);
}

double TimerRealtime::ElapsedSeconds() const {
    return std::chrono::duration<double>(platform::Clock().UtcNow() - countdownStartTimeUtc.ToUtc()).count();
}

void TimerRealtime::Refresh() {
    remainingSeconds = RemainingTimeSeconds();
    for (const auto& view : timerViews) view->SetTime(remainingSeconds);
}

void TimerRealtime::InvokeFinished() {
    if (isFinishedInvoked) return;

    // Set before the event, because a listener may start the next countdown, which clears the
    // flag; setting it afterwards would silence that countdown's end.
    isFinishedInvoked = true;
    OnFinished.Raise();
}
