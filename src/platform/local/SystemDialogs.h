// The dialogs that a phone would put over the game, one at a time. Each asks a question that has two answers.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/render/Handles.h"
#include "platform/local/CallbackQueue.h"

namespace platform {

struct SystemDialog {
    enum class Kind { Share, Permission, Review };

    Kind kind = Kind::Share;
    std::string title;
    std::string text;
    /// These two are for share dialogs only.
    std::string link;
    engine::SpritePtr picture;
    std::function<void(bool isAccepted)> onAnswer;
};

class SystemDialogs {
public:
    explicit SystemDialogs(CallbackQueue& queue) : queue(queue) {}

    void Ask(SystemDialog dialog) { waiting.push_back(std::move(dialog)); }

    /// The one that is up, or null.
    const SystemDialog* Current() const { return waiting.empty() ? nullptr : &waiting.front(); }
    /// Tells one dialog from the next.
    int AnsweredCount() const { return answeredCount; }

    void Answer(bool isAccepted) {
        if (waiting.empty()) return;

        queue.Post([onAnswer = std::move(waiting.front().onAnswer), isAccepted] { onAnswer(isAccepted); });
        waiting.pop_front();
        ++answeredCount;
    }

private:
    CallbackQueue& queue;
    std::deque<SystemDialog> waiting;
    int answeredCount = 0;
};

}  // namespace platform
