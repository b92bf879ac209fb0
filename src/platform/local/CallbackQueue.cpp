/*
 * Keeps callbacks in a list; a delivery runs those whose delay has run out and puts the others
 * back.
 */
#include "platform/local/CallbackQueue.h"

#include <utility>

#include "engine/Guarded.h"

namespace platform {

void CallbackQueue::Post(std::function<void()> callback, float delaySeconds) {
    entries.push_back({std::move(callback), delaySeconds});
}

void CallbackQueue::Deliver(float elapsedSeconds) {
    // The list is emptied first, so a callback that posts does not grow the one being walked.
    for (auto& entry : std::exchange(entries, {})) {
        entry.delaySeconds -= elapsedSeconds;
        if (entry.delaySeconds > 0) {
            entries.push_back(std::move(entry));
        } else {
            engine::Guarded(entry.callback);
        }
    }
}

}  // namespace platform
