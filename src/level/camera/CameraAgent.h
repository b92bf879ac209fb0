// Sits on the main camera: it casts the pointer's ray into the world, and can follow a target.
#pragma once

#include "engine/render/Camera.h"
#include "foundation/Vocabulary.h"

class CameraAgent : public Component {
public:
    engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;
    /// None means no following.
    Ref<SceneObject> target;
    Vector3 positionOffset;
    /// The share of the remaining way covered each frame.
    float smoothness = 0.1f;
    /// The wanted pull-back along the view.
    float distance = 0;
    float distanceSmoothness = 0.01f;
    bool freezeX = false;
    bool freezeY = false;

    engine::Camera& Camera() const { return *camera; }

    Vector3 GetScreenToWorldPoint(Vector3 position) const { return camera->ScreenToWorldPoint(position); }
    Vector3 GetWorldToScreenPoint(Vector3 position) const { return camera->WorldToScreenPoint(position); }
    engine::Ray GetScreenPointerRay() const;
    engine::Ray GetScreenCenterRay() const;
    /// Under the pointer; see CameraExtensions::GetPlanePoint for a plane that is not ahead.
    Vector3 GetPlanePoint(const engine::Plane& plane) const;
    Vector3 GetGroundPlanePoint() const { return GetPlanePoint({}); }

    /// It follows only while active.
    bool IsActive() const { return isActive; }
    void Activate() { isActive = true; }
    void Deactivate() { isActive = false; }
    bool IsOnFinish() const { return isOnFinish; }
    void SetOnFinish(bool onFinish) { isOnFinish = onFinish; }
    bool FreezeX() const { return freezeX; }
    bool FreezeY() const { return freezeY; }

    void SetTarget(Ref<SceneObject> newTarget) { target = newTarget; }
    bool IsOnTarget() const;
    void FollowNow();

    /// The pull-back reached so far.
    float Distance() const { return currentDistance; }
    void SetDistance(float value) { distance = value; }
    void IncreaseDistance(float amount) { distance += amount; }
    void DecreaseDistance(float amount) { distance -= amount; }
    void ResetDistance() { distance = currentDistance = 0; }

    /// Back to where it stood when it woke.
    void ResetCamera();
    void SetCameraDepthTextureMode() { camera->depthTextureMode = depthTextureMode; }

private:
    void OnWake() override;
    void OnLateUpdate() override;
    Vector3 Goal() const;

    Ref<engine::Camera> camera;
    Vector3 initialPosition;
    Quaternion initialRotation = engine::NoRotation;
    float currentDistance = 0;
    bool isActive = false;
    bool isOnFinish = false;
};
