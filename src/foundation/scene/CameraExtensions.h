// Projections between the screen, the viewport and the world.
#pragma once

#include <optional>

#include "foundation/Vocabulary.h"

namespace CameraExtensions {

/// A positive `offset` widens the view by that share on every side.
bool IsVisibleIn(const engine::Camera& camera, Vector3 point, float offset = 0);

float CameraWidthInWorldSpace(const engine::Camera& camera, float cameraPositionZ);
/// The visible width and height at the world z `depth`.
Vector2 GetCameraPlane(const engine::Camera& camera, float depth);

Vector3 GetScreenToWorldPoint(const engine::Camera& camera, Vector3 position);
Vector3 GetWorldToScreenPoint(const engine::Camera& camera, Vector3 position);
engine::Ray GetScreenPointerRay(const engine::Camera& camera, Vector2 pointerPosition);
engine::Ray GetScreenCenterRay(const engine::Camera& camera);

/// Where the ray through the mouse meets the plane, if it does so ahead.
std::optional<Vector3> PointerRayAndPlaneIntersection(const engine::Camera& camera, Vector3 planeNormal,
                                                      Vector3 planePoint);
/// A plane met more than one unit behind gives the point as far ahead; one met nearer behind, or never, gives zero.
Vector3 GetPlanePoint(const engine::Camera& camera, const engine::Plane& plane, Vector2 pointerPosition);
Vector3 GetGroundPlanePoint(const engine::Camera& camera, Vector2 pointerPosition);

}  // namespace CameraExtensions
