// An on-screen stick that appears under the pointer and leans with it.
#pragma once

#include "foundation/Vocabulary.h"

class JoystickUI : public Component {
public:
    /// The ring and the knob.
    Ref<SceneObject> outline;
    Ref<SceneObject> point;
    float radius = 1;
    /// The distance from the camera.
    float z = 1;

    /// In the world.
    Vector3 TouchPosition() const;
    void Show();
    void Hide();

private:
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
};
