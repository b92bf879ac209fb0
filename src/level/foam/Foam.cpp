/*
 * Runs the foam as a state machine whose current action is executed on each update. The burst
 * hands over to the fall and the fall to idle, through completion events joined on waking. The
 * tube is drawn through a list of points in the mover's local space of positions, and the methods
 * that change the list end by passing it to the tube.
 */
#include "level/foam/Foam.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/TubeRenderer.h"
#include "level/VibrationController.h"

void Foam::OnWake() {
    // The list needs a point from the start, since UpdateLastPoint replaces the last one.
    AddPoint();
    burst.Initialize(*this);
    fall.Initialize(*this);
    controlledBurst.Initialize(*this);
    burstDown.Initialize(*this);
    burst.OnCompleted.Add(*this, &Foam::StartFall);
    fall.OnCompleted.Add(*this, &Foam::StartIdle);
    // OnUpdate executes the current action unconditionally, so one has to be set before the first
    // update.
    StartIdle();
    Deactivate();
}

void Foam::OnUpdate() {
    CurrentAction()->Execute();
}

SceneObject& Foam::Mover() const {
    return mover->Object();
}

void Foam::StartBurst(int level) {
    burst.SetLevel(level);
    Erupt(burst);
}

void Foam::StartControlledBurst(int level) {
    controlledBurst.SetLevel(level);
    Erupt(controlledBurst);
}

void Foam::StartBurstDown(SceneObject& target) {
    burstDown.SetTarget(target);
    Erupt(burstDown);
}

// The common start of the bursts. Callers set the level or the target first, so the action has it
// when it starts.
void Foam::Erupt(Action& action) {
    SetRandomMaterial();
    // The flags come after the switch, because a fall that is cut short resets them.
    StartAction(action);
    isActivated = true;
    isFinished = false;
    EnableCollider();
    OnBurst.Raise();
    VibrationController::Instance->TriggerHeavyImpact();
}

void Foam::StartFall() {
    isFinished = true;
    StartAction(fall);
    DisableCollider();
    // Raised last, so listeners find the fall already started and the collider off.
    OnFinished.Raise();
}

void Foam::StartIdle() {
    StartAction(idle);
}

void Foam::Reset() {
    isActivated = false;
    // The mover goes home before AddPoint, which records its position; the new list therefore
    // starts with the single point at zero.
    Mover().SetLocalPosition(Vector3(0));
    points.clear();
    AddPoint();
}

void Foam::Vanish() {
    Deactivate();
    Reset();
}

void Foam::AddPoint() {
    points.push_back(Mover().LocalPosition());
    UpdatePoints();
}

void Foam::UpdateLastPoint() {
    // On an empty list the index would wrap around to the largest value, and the checked access in
    // ReplacePoint would throw.
    ReplacePoint(points.size() - 1, Mover().LocalPosition());
}

void Foam::ReplacePoint(std::size_t index, Vector3 point) {
    points.at(index) = point;
    UpdatePoints();
}

void Foam::UpdatePoints() {
    tube->SetPoints(points);
}

void Foam::SetRandomMaterial() {
    // A single pick serves the tube, the mover and the particles, so they match within one burst.
    const auto& material = engine::Random::Pick(materials);
    tube->SetMaterial(material);
    moverRenderer->SetMaterial(material);
    for (const auto& system : particles) system->SetMaterial(material);
}

void Foam::EnableCollider() {
    // Switches the collider component and not its object, so the mover can go on moving while
    // contacts are off.
    mover->SetEnabled(true);
}

void Foam::DisableCollider() {
    mover->SetEnabled(false);
}

void Foam::PlayParticles() {
    for (const auto& system : particles) system->Play();
}

void Foam::StopParticles() {
    for (const auto& system : particles) system->Stop();
}
