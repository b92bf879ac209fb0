/*
 * Each update adds the frame's time to a clock and passes it to the current state's pose; a
 * trigger selects another state and restarts the clock.
 */
#include "engine/scene/Animator.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

void Animator::AddState(std::string trigger, Pose pose) {
    states.push_back({std::move(trigger), std::move(pose)});
}

void Animator::SetTrigger(std::string_view trigger) {
    // Among states with equal triggers, the first added wins.
    const auto state = std::ranges::find(states, trigger, &State::trigger);
    if (state == states.end()) throw std::invalid_argument("The animator has no trigger " + std::string(trigger));
    current = state - states.begin();
    seconds = 0;
}

void Animator::OnUpdate() {
    seconds += Time::Delta();
    if (!states.empty()) states[current].pose(seconds);
}

}  // namespace engine
