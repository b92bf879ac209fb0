// Holds the stand-ins' answers back until a later frame, which is when a real service's would come.
#pragma once

#include <functional>
#include <vector>

namespace platform {

class CallbackQueue {
public:
    /// It runs in the next frame, or the first one after that many real seconds.
    void Post(std::function<void()> callback, float delaySeconds = 0);
    /// In the order posted. What these post waits for the next call.
    void Deliver(float elapsedSeconds);

private:
    struct Entry {
        std::function<void()> callback;
        float delaySeconds;
    };

    std::vector<Entry> entries;
};

}  // namespace platform
