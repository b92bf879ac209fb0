/*
 * Loops a punch of scale and rotation, with both stops returning the object to its waking scale.
 */
#include "ui/animation/Shaker.h"

namespace {

constexpr int Vibrato = 7;
constexpr float SettleTime = 0.2f;

}  // namespace

void Shaker::OnWake() {
    initialRotation = Object().LocalRotation();
    initialScale = Object().LocalScale();
}

void Shaker::PlayShake() {
    // Each shake starts from the resting pose, not from the middle of an earlier punch.
    StopShakeNow();
    const auto shake = tween::Sequence(*this).SetId(InstanceId()).Unscaled().SetLoops(tween::Forever);
    shake.AppendInterval(delayBefore).Append(tween::PunchScale(Object(), Vector3(scaleAmount), duration, Vibrato));
    // Joins the scale punch, so it must come before the closing interval is appended. By default a
    // loop lasts 0 + 0.5 + 1 = 1.5 seconds.
    if (rotationAmount > 0) shake.Join(tween::PunchRotation(Object(), {0, 0, rotationAmount}, duration, Vibrato));
    shake.AppendInterval(delayAfter);
}

void Shaker::StopShake() {
    tween::Kill(InstanceId());
    // Shares the shake's id, so a new PlayShake also kills this easing.
    tween::Sequence(*this)
        .SetId(InstanceId())
        .Unscaled()
        .Append(tween::LocalRotate(Object(), engine::NoRotation, SettleTime))
        .Join(tween::Scale(Object(), initialScale, SettleTime));
}

void Shaker::StopShakeNow() {
    tween::Kill(InstanceId());
    Object().SetLocalRotation(initialRotation);
    Object().SetLocalScale(initialScale);
}
