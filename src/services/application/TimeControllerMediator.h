// Pauses and resumes game time.
#pragma once

#include "engine/Time.h"

namespace TimeControllerMediator {

inline void PauseTime() {
    engine::Time::SetScale(0);
}

inline void PlayNormalTime() {
    engine::Time::SetScale(1);
}

inline bool IsPaused() {
    return engine::Time::Scale() <= 0;
}

}  // namespace TimeControllerMediator
