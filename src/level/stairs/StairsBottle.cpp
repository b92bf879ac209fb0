/*
 * Takes a bottle through its stages, each an action: moving to the head of the path, tipping over,
 * and falling along the path until it explodes, or else flying into another bottle and vanishing.
 * OnUpdate executes the current action, and an action's OnComplete leads to the next stage or to
 * the bottle's end. Outside the fall, tweens do the moving, under ids made from the bottle's own.
 * Initialize has to come before an action is started, since it gives each one its owner.
 */
#include "level/stairs/StairsBottle.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "level/GameManager.h"
#include "level/Power.h"
#include "level/VibrationController.h"
#include "level/stairs/StairsPath.h"
#include "merge/MergeSystem.h"

namespace {

constexpr float PauseBeforeTipping = 0.2f;
constexpr float PopupScale = 1.2f;
constexpr float PopupSeconds = 0.1f;
constexpr float ExplosionRadius = 2;
constexpr float ShardsLifetime = 2;
/// A merging bottle shrinks away during this last share of its flight.
constexpr float ShrinkShare = 0.25f;

}  // namespace

void StairsBottle::Initialize(int newLevel, Color liquidColor) {
    moveInPositionAction.Initialize(*this);
    preparingFallAction.Initialize(*this);
    fallAction.Initialize(*this);
    mergeIntoAnotherDrinkAction.Initialize(*this);
    level = newLevel;

    for (auto* shard : shardsContainer->Children()) shards.push_back(shard->Get<engine::RigidBody>());
    shardsContainer->SetActive(false);
    for (const auto& splash : splashPs) splash->SetStartColor(liquidColor);
}

void StairsBottle::OnUpdate() {
    // Nothing executes after the explosion, so the fall cannot drag the shards along while they
    // wait to be destroyed.
    if (!isExploded && CurrentAction()) CurrentAction()->Execute();
}

std::string StairsBottle::TweenId(std::string_view kind) const {
    // A separate id for each kind lets the popup and the delayed tipping run beside the main
    // sequence, which NewSequence replaces under the plain id.
    return fmt::format("{0}.{1}", TweenId(), kind);
}

tween::Tween StairsBottle::NewSequence() {
    tween::Kill(TweenId());
    return tween::Sequence(*this).SetId(TweenId());
}

Vector3 StairsBottle::PositionWithoutX() const {
    // Multiplied by component: (3, 2, 5) becomes (0, 2, 5).
    return Object().Position() * Vector3(0, 1, 1);
}

void StairsBottle::MoveInPosition(StairsPath& newPath) {
    path = newPath;
    StartAction(moveInPositionAction);
}

void StairsBottle::PrepareFall(StairsPath& newPath) {
    path = newPath;
    StartAction(preparingFallAction);
}

void StairsBottle::StartFall() {
    StartAction(fallAction);
}

void StairsBottle::MergeIntoAnotherDrink(StairsBottle& other) {
    // Set before the start, because Fly and OnComplete both read the target.
    mergeIntoAnotherDrinkAction.SetTarget(other);
    StartAction(mergeIntoAnotherDrinkAction);
}

void StairsBottle::Explode() {
    // A fall whose time runs out gets here twice in one frame, from FallAction's OnComplete and
    // again from its Execute.
    if (isExploded) return;

    // Set before OnExploded is raised, so that a listener cannot set off a second explosion.
    isExploded = true;
    model->SetEnabled(false);
    shardsContainer->SetActive(true);
    collider->SetEnabled(false);
    for (const auto& shard : shards) {
        // A kinematic body does not react to impulses, so this has to come first.
        shard->SetKinematic(false);
        shard->AddExplosionImpulse(explosionForce, Object().Position(), ExplosionRadius);
    }
    OnExploded.Raise(*this);

    // NewSequence also ends a movement still under way. The object outlives its hidden model by 2
    // unscaled seconds because the shards hang on it.
    NewSequence().Unscaled().AppendInterval(ShardsLifetime).OnComplete([this] { SelfDestruct(); });
    PlaySplash();
    VibrationController::Instance->TriggerHeavyImpact();
}

void StairsBottle::SelfDestruct() {
    Object().Destroy();
}

void StairsBottle::MoveTo(Vector3 position, float smoothness) {
    // Covers a share of what is left on each call: from 0 towards 10 with 0.25 it reaches 2.5,
    // then 4.375.
    Object().SetPosition(engine::Lerp(Object().Position(), position, smoothness));
}

void StairsBottle::Rotate() {
    // Turns only the model, by rotationSpeed per second at whatever frame rate; the object's own
    // rotation stays as the tipping left it.
    model->Object().SetLocalEuler(model->Object().LocalEuler() - engine::axis::Up * rotationSpeed * Time::Delta());
}

void StairsBottle::PlayPopup() {
    // A popup cut short does no harm to the size, since the new one ends at scale 1 again.
    tween::Kill(TweenId("popup"));
    tween::Sequence(*this)
        .SetId(TweenId("popup"))
        .Append(tween::Scale(Object(), PopupScale, PopupSeconds))
        .Append(tween::Scale(Object(), 1, PopupSeconds));
}

void StairsBottle::PlaySplash() {
    if (!splashPs.empty()) splashPs.front()->Play();
}

// MoveInPositionAction

void StairsBottle::MoveInPositionAction::Start() {
    TemporaryAction::Start();
    auto head = bottle->path->FirstPoint();
    // The bottle first stops level with the merge board; the tipping then brings it to the path's
    // own first point.
    head.y = GameManager::Instance->MergeSystem().Object().Position().y;
    bottle->NewSequence().Append(tween::Move(bottle->Object(), head, duration));
}

// This runs on every frame of the pause, and each call starts the tipping afresh: the fall comes one pause later.
void StairsBottle::MoveInPositionAction::OnComplete() {
    tween::Delay(*bottle, PauseBeforeTipping, [owner = bottle] { owner->StartAction(owner->preparingFallAction); })
        .SetId(bottle->TweenId("fall"))
        .Unscaled();
}

// PreparingFallAction

void StairsBottle::PreparingFallAction::Start() {
    TemporaryAction::Start();
    // From the model's own bounds: those in the world shrink as it tips, and it would roll off its axis.
    const float halfHeight = bottle->model->LocalBounds().Extents().y * bottle->model->Object().LocalScale().y;
    bottle->NewSequence()
        .Append(tween::Move(bottle->Object(), bottle->path->FirstPoint(), duration))
        .Join(tween::Rotate(bottle->Object(), engine::FromEuler(targetRotation), duration))
        .Join(tween::LocalMove(bottle->model->Object(), tween::Y, -halfHeight, duration));
}

void StairsBottle::PreparingFallAction::OnComplete() {
    // Drops the delayed calls still waiting from the pause, which would otherwise start the
    // tipping again in the middle of the fall.
    tween::Kill(bottle->TweenId("fall"));
    bottle->StartFall();
}

// FallAction

void StairsBottle::FallAction::Initialize(StairsBottle& owner) {
    BottleAction::Initialize(owner);
    // Kept apart because Start overwrites duration, and a later start must not work from the
    // changed value.
    initialDuration = duration;
}

void StairsBottle::FallAction::Start() {
    duration = DurationAt(bottle->level, initialDuration);
    TemporaryAction::Start();
    // Added to the speed curve, so a higher level falls faster: level 3 adds three times the
    // multiplier.
    currentSpeedUp = speedUpMultiplier * static_cast<float>(bottle->level);
    currentPosition = bottle->path->FirstPoint();
}

void StairsBottle::FallAction::Execute() {
    TemporaryAction::Execute();
    // A frame after it reached the bottom, so that a slow frame's last stretch, with the gift, is still swept.
    if (isFinished) return bottle->Explode();

    bottle->Rotate();

    const auto& path = *bottle->path;
    // currentTime counts down: with 1 second left of 4, progress is 0.75.
    const float progress = engine::Clamp01(1 - currentTime / duration);
    const float way = (speed.Evaluate(progress) + currentSpeedUp) * Time::Delta();
    // This point runs straight from the path's first point towards its last, and the bottle is set
    // on the spline where it comes nearest. Keeping the two apart lets the bottle follow the bends
    // while its speed is measured along the straight line.
    currentPosition += engine::Normalized(path.LastPoint() - path.FirstPoint()) * way;

    const auto nearest = path.Spline().Project(currentPosition);
    bottle->Object().SetPosition(nearest.position);
    isFinished = nearest.percent >= 1;
}

void StairsBottle::FallAction::OnComplete() {
    // Running out of time ends the fall even short of the bottom. The flag makes Execute return
    // before it moves the exploded bottle.
    isFinished = true;
    bottle->Explode();
}

// MergeIntoAnotherDrinkAction

void StairsBottle::MergeIntoAnotherDrinkAction::Start() {
    TemporaryAction::Start();
    bottle->NewSequence().Unscaled().AppendInterval(delay).OnComplete([this] { Fly(); });
}

void StairsBottle::MergeIntoAnotherDrinkAction::Fly() const {
    // The target may have gone during the delay; the bottle then stays in place until OnComplete
    // destroys it.
    if (!target) return;

    // The delay is part of the duration: 0.5 with a delay of 0.2 leaves 0.3 seconds, and a longer
    // delay leaves 0, not a negative time.
    const float flight = std::max(0.0f, duration - delay);
    // In a flight of 0.4 seconds the shrinking starts at 0.3 and takes 0.1, so both end together.
    bottle->NewSequence()
        .Append(tween::Move(bottle->Object(), target->Object().Position(), flight))
        .Insert(flight * (1 - ShrinkShare), tween::Scale(bottle->Object(), 0, flight * ShrinkShare));
}

void StairsBottle::MergeIntoAnotherDrinkAction::OnComplete() {
    if (target) target->PlayPopup();
    bottle->SelfDestruct();
}
