// While ads are on, the game is played online only: this probes the network, and holds the game while that fails.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"
#include "platform/Http.h"

class NoConnectionWindow;

class ConnectionDetector : public Component {
public:
    Ref<NoConnectionWindow> window;
    std::string probeUrl = platform::DefaultProbeAddress;
    /// Seconds before each probe, by the state of the notice: game seconds while it is closed, real ones while open.
    float intervalWhenClosed = 5;
    float intervalWhenOpen = 1.7f;

    void Describe(engine::Fields& fields);

    /// Starts afresh; does nothing while ads are off.
    void StartDetection();
    void StopDetection() { detection.Stop(); }

private:
    void OnWake() override;

    void OnAdsChanged();
    engine::Routine Detect();
    void SetOnline(bool isOnline);

    engine::RoutineHandle detection;
};
