// Slides a delivered notification in from the top of the screen for a few seconds. It never catches the pointer.
#pragma once

#include "foundation/Vocabulary.h"

namespace platform {
struct Notification;
}

namespace content {

class ReminderToast : public Component {
public:
    void Build();

private:
    void OnWake() override;

    void Show(const platform::Notification& notification);

    Ref<RectObject> toast;
    Ref<engine::Label> title;
    Ref<engine::Label> text;
    tween::Tween slide;
};

}  // namespace content
