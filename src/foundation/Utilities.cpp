/*
 * Implements general helpers for numbers, geometry, scene objects, drawing and time, which keep no
 * state of their own. Several leave the main work to the shared math helpers. The two public
 * turning functions differ only in how they compute the target angle and then share one private
 * step.
 */
#include "foundation/Utilities.h"

#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "foundation/time/NetworkTime.h"

namespace Utilities {
namespace {

constexpr int hashMainTex = engine::Material::PropertyId("_MainTex");

// Leaves shorter vectors alone. The strict comparison also keeps a zero vector away from
// normalize, which would divide by zero.
Vector2 ClampLength(Vector2 vector, float limit) {
    return engine::SquaredLength(vector) > limit * limit ? glm::normalize(vector) * limit : vector;
}

void RotateTowards(engine::RigidBody& body, float targetAngle, float smoothing) {
    Vector3 angles = engine::ToEuler(body.Object().Rotation());
    // glm::mod gives 0 up to 360 even for a negative difference, and anything above 180 is then
    // turned the other way: from 10 to a target of 350 the difference is 340, so the body turns
    // towards -20.
    const float wrapped = glm::mod(targetAngle - angles.z, 360.0f);
    const float shortest = wrapped > 180 ? wrapped - 360 : wrapped;
    // Covers the share `smoothing` of the remaining angle in a frame as long as FixedDelta, and
    // more in a longer one; the clamp keeps a long frame from overshooting.
    angles.z += shortest * engine::Clamp01(smoothing * Time::Delta() / Time::FixedDelta);
    body.MoveRotation(engine::FromEuler(angles));
}

}  // namespace

float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax,
            bool clamp) {
    const float result =
        MathExtensions::Remap(inputValue, rangeInputMin, rangeInputMax, rangeOutputMin, rangeOutputMax);
    return clamp ? MathExtensions::Clamp(result, rangeOutputMin, rangeOutputMax) : result;
}

float PingPongSmooth(float t, float length) {
    return (static_cast<float>(std::sin(Time::Now() * t)) + length) / 2;
}

float GetMin(std::span<const float> values) {
    if (values.empty()) throw std::out_of_range("There is no smallest of no values");
    return std::ranges::min(values);
}

Vector3 GetClosestPointOnFiniteLine(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 direction = engine::Normalized(end - start);
    // The projection is held between the two ends: on a segment from (0, 0, 0) to (10, 0, 0) the
    // point (12, 5, 0) projects to 12, which is cut to 10.
    return start +
           direction * MathExtensions::Clamp(glm::dot(point - start, direction), 0.0f, glm::distance(start, end));
}

Vector2 GetClosestPointOnFiniteLine(Vector2 point, Vector2 start, Vector2 end) {
    return GetClosestPointOnFiniteLine(Vector3(point, 0), Vector3(start, 0), Vector3(end, 0));
}

Vector2 DefineRectanglePoint(Vector2 from, Vector2 to, float magnitude, float fromMargin) {
    // ClampLength only shortens, so when `to` is nearer than `fromMargin` the first offset ends at
    // `to` itself.
    return from + ClampLength(to - from, fromMargin) + ClampLength(GetPerpendicular(from, to, 1), magnitude);
}

void RotateTowardsDirection(engine::RigidBody& body, Vector2 direction, float smoothing, float angleCorrection) {
    RotateTowards(body, GetAngle({direction, 0}, angleCorrection), smoothing);
}

void RotateTowardsDirectionCorrect(engine::RigidBody& body, Vector2 direction, float smoothing, float angleCorrection) {
    RotateTowards(body, GetAngleCorrect({direction, 0}, angleCorrection), smoothing);
}

float GetRadius(const engine::SphereCollider& collider) {
    return collider.Radius() * collider.Object().LocalScale().z;
}

void Play(engine::ParticleSystem& particles, Vector3 worldPosition) {
    particles.Object().SetPosition(worldPosition);
    particles.Play();
}

void CustomGraphicsBlit(engine::SpritePtr source, engine::RenderTarget& dest, engine::Material& fxMaterial,
                        int passNr) {
    fxMaterial.SetTexture(hashMainTex, std::move(source));
    dest.Blit(fxMaterial, passNr);
}

void SetMaterial(engine::MeshRenderer& meshRenderer, const engine::MaterialPtr& material) {
    // Repeats the material once per existing slot, so the number of slots stays as it was.
    meshRenderer.SetMaterials(std::vector(meshRenderer.Materials().size(), material));
}

std::optional<DateTime> TryToGetDateTimeFromGoogle() {
    engine::Log::Info("QRV - TryToGetDateTimeFromGoogle");
    const auto request = NetworkTime::Instance->Fetch();
    if (request.Succeeded()) {
        engine::Log::Info("QRV - TryToGetDateTimeFromGoogle, data got");
    } else {
        engine::Log::Info("QRV - TryToGetDateTimeFromGoogle, data failed");
    }
    // The branches above only log; Read gets the request in both cases and decides the result.
    return NetworkTime::Read(request);
}

}  // namespace Utilities
