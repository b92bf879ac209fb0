// Plays one of a model's named poses over time; a trigger switches to another.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    /// Poses the model for the game seconds since the state was entered.
    using Pose = std::function<void(float seconds)>;

    /// The first state added plays from the start.
    void AddState(std::string trigger, Pose pose);
    /// Throws for a trigger that no state has.
    void SetTrigger(std::string_view trigger);
    const std::string& CurrentState() const { return states.at(current).trigger; }

private:
    struct State {
        std::string trigger;
        Pose pose;
    };

    void OnUpdate() override;

    std::vector<State> states;
    std::size_t current = 0;
    float seconds = 0;
};

}  // namespace engine
