// The label that shows a timer's remaining time.
#pragma once

#include "foundation/Vocabulary.h"

class TimerView : public Component {
public:
    Ref<engine::Label> timeTextField;

    void SetTime(float timeInSeconds);
};
