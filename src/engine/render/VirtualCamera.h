// A point of view that the main camera can take. Of those that are active, the one activated last is live.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class VirtualCamera : public Component {
public:
    /// None stays where it is. Following moves the camera and never turns it.
    Ref<SceneObject> follow;
    /// From the target, in world space.
    Vector3 followOffset;
    /// For each axis, the seconds of game time it takes to catch up with the target; 0 keeps up.
    Vector3 damping;
    float fieldOfView = 45;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    void Follow(float seconds);

    /// A camera that has just been activated starts on its target.
    bool isOnItsWay = false;
};

}  // namespace engine
