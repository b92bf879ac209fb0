// A finger that travels back and forth between two things to merge, and fades out when either is gone.
#pragma once

#include "ui/tutorial/TutorialView.h"

class TutorialViewMerge : public TutorialView {
public:
    /// Canvas units per second.
    float speed = 10;
    /// Squared canvas units.
    float changeDirectionMinDistance = 25;
    /// Squared world units: between targets closer than this the finger rests.
    float pauseMinDistance = 1;

    void SetTargets(Ref<SceneObject> newFrom, Ref<SceneObject> newTo);
    void SetPosition(Vector3 worldPosition);
    Vector2 GetCanvasPoint(Vector3 worldPoint) const;

private:
    void OnLateUpdate() override;
    void MoveFinger();

    Ref<SceneObject> from;
    Ref<SceneObject> to;
    bool isMovingForward = true;
};
