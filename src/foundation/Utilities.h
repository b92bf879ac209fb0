// The general helpers. What a more specific helper class offers too is that class's own function.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/data/SerializationExtensions.h"
#include "foundation/drawing/DrawExtensions.h"
#include "foundation/math/MathExtensions.h"
#include "foundation/math/RandomExtensions.h"
#include "foundation/math/VectorExtensions.h"
#include "foundation/scene/CameraExtensions.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/scene/UIExtensions.h"
#include "foundation/text/TextExtensions.h"
#include "foundation/time/DateTimeExtensions.h"

namespace engine {
class RenderTarget;
class RigidBody;
class SphereCollider;
}  // namespace engine

namespace Utilities {

// Numbers

using MathExtensions::Denormalize;
using MathExtensions::Normalize;
using MathExtensions::RoundToDecimalPlaces;
using MathExtensions::RoundToOne;
using RandomExtensions::RandomInvert;
using TextExtensions::GetTranslatedValueWithAbreviation;

/// The output range may be reversed only without `clamp`.
float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax,
            bool clamp = false);
/// A sine wave of game time, with `t` radians a second.
float PingPongSmooth(float t, float length);
/// Throws when there are no values.
float GetMin(std::span<const float> values);

// Geometry

using MathExtensions::ClampToWorldBounds;
using MathExtensions::GetAngle;
using MathExtensions::GetAngleCorrect;
using MathExtensions::GetAngleXPlane;
using MathExtensions::GetAngleYPlane;
using MathExtensions::GetBezierPoint;
using MathExtensions::GetPerpendicular;
using MathExtensions::GetPseudoAngle;
using RandomExtensions::GetRandomPointOnCircle;
using RandomExtensions::RandomAround;
using VectorExtensions::FindInWhichSideVectorIs;

Vector3 GetClosestPointOnFiniteLine(Vector3 point, Vector3 start, Vector3 end);
Vector2 GetClosestPointOnFiniteLine(Vector2 point, Vector2 start, Vector2 end);
/// At most `fromMargin` along the way from `from` to `to`, and at most `magnitude` to its left.
Vector2 DefineRectanglePoint(Vector2 from, Vector2 to, float magnitude, float fromMargin);

/// Of Refs or pointers to components or scene objects, or of points. Empty (or zero) when there is none.
template <class Objects>
auto FindClosest(const Objects& objects, Vector3 target) {
    return ListExtensions::GetClosest(objects, target);
}

template <class Objects>
auto FindClosest(const Objects& objects, const Component& target) {
    return FindClosest(objects, target.Object().Position());
}

// Cameras and the interface

using CameraExtensions::CameraWidthInWorldSpace;
using CameraExtensions::GetCameraPlane;
using UIExtensions::SnapHorizontallyAnimated;
using UIExtensions::SnapHorizontallyNow;
using UIExtensions::SnapNow;
using UIExtensions::SnapVerticallyAnimated;
using UIExtensions::SnapVerticallyNow;
using UIExtensions::WorldToCanvasPosition;

inline bool FindIfVisibleInCamera(const engine::Camera& camera, Vector3 point, float offset = 0) {
    return CameraExtensions::IsVisibleIn(camera, point, offset);
}

/// Of a sprite renderer, an image or a label.
template <class Graphic>
void SetAlpha(Graphic& graphic, float targetAlpha) {
    graphic.SetAlpha(targetAlpha);
}

/// Goes the share `t` of the way.
template <class Graphic>
void SetAlpha(Graphic& graphic, float targetAlpha, float t) {
    graphic.SetAlpha(engine::Lerp(graphic.Alpha(), targetAlpha, t));
}

// The scene

using TransformExtensions::GetRootTransform;

/// Turns a body in the x-y plane one frame's step, the shortest way.
void RotateTowardsDirection(engine::RigidBody& body, Vector2 direction, float smoothing, float angleCorrection);
void RotateTowardsDirectionCorrect(engine::RigidBody& body, Vector2 direction, float smoothing, float angleCorrection);
float GetRadius(const engine::SphereCollider& collider);
void Play(engine::ParticleSystem& particles, Vector3 worldPosition);

// Drawing

using DrawExtensions::IsColorsApproximatelyEqual;
using DrawExtensions::IsColorsEqual;

/// Draws `source` through the material, which keeps it as its texture, over the whole of `dest`.
void CustomGraphicsBlit(engine::SpritePtr source, engine::RenderTarget& dest, engine::Material& fxMaterial, int passNr);
/// In every slot.
void SetMaterial(engine::MeshRenderer& meshRenderer, const engine::MaterialPtr& material);

// Time

using DateTimeExtensions::DateTimeFromInvariantString;
using DateTimeExtensions::GetDateTimeFromGoogle;
using DateTimeExtensions::GetDateTimeFromGoogleAsync;
using DateTimeExtensions::InvariantStringFromDateTime;
using DateTimeExtensions::TryToGetDateTimeFromGoogleAsync;

inline std::string SecondsIntToTimeString(int secs) {
    return DateTimeExtensions::SecondsToTimeString(secs);
}

/// As that of DateTimeExtensions, but it logs its steps.
std::optional<DateTime> TryToGetDateTimeFromGoogle();

// Collections

using ListExtensions::ContainsDuplicates;
using ListExtensions::Merge;
using SerializationExtensions::ByteArrayToObject;
using SerializationExtensions::ObjectToByteArray;

template <class Dictionary>
std::vector<typename Dictionary::key_type> Keys(const Dictionary& dictionary) {
    const auto keys = std::views::keys(dictionary);
    return {keys.begin(), keys.end()};
}

template <class Dictionary>
std::vector<typename Dictionary::mapped_type> Values(const Dictionary& dictionary) {
    const auto values = std::views::values(dictionary);
    return {values.begin(), values.end()};
}

/// Each item followed by the separator. An empty separator is a line break.
template <class Items>
std::string ListToString(const Items& items, std::string_view separator = {}) {
    std::string text;
    for (const auto& item : items) text += fmt::format("{}{}", item, separator.empty() ? "\n" : separator);
    return text;
}

}  // namespace Utilities
