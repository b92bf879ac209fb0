// Counts wall-clock time down, also while the game is closed: it saves only when its countdown began and how long it
// is.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "foundation/time/DateTime.h"

class TimerView;

class TimerRealtime : public Component {
public:
    /// In the save keys: every timer needs its own.
    int id = 0;
    std::vector<Ref<TimerView>> timerViews;

    /// Every frame while the countdown runs.
    Event<> OnTick;
    /// Once per countdown, and again on every waking that finds it run out.
    Event<> OnFinished;

    int Id() const { return id; }
    const std::vector<Ref<TimerView>>& TimerViews() const { return timerViews; }
    float DurationSeconds() const { return durationSeconds; }
    /// As of the last frame.
    float CurrentRemainingTimeSeconds() const { return remainingSeconds; }
    bool IsActive() const { return remainingSeconds > 0; }
    /// Reads the clock itself. Also true when there never was a countdown.
    bool IsCountdownCompleted() const;
    /// Reads the clock itself, so it holds also while nothing updates the timer. 0 when there never was a countdown.
    float RemainingTimeSeconds() const;

    /// Replaces a running countdown and saves. A duration of 0 or less is ignored.
    void StartCountdownSeconds(float seconds);
    void StartCountdownHours(float hours) { StartCountdownSeconds(hours * 3600); }
    void ForceSave() const;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override { ForceSave(); }

    double ElapsedSeconds() const;
    void Refresh();
    void InvokeFinished();

    DateTime countdownStartTimeUtc;
    float durationSeconds = 0;
    float remainingSeconds = 0;
    bool isFinishedInvoked = false;
};
