// The ways in which a foam column moves.
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "level/LevelController.h"
#include "level/Power.h"
#include "level/VibrationController.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/foam/Foam.h"
#include "level/input/InputController.h"

using engine::axis::Up;

namespace {

constexpr float SpeedUpPerLevel = 0.5f;

/// A controlled burst starts as if it had been tapped this often.
constexpr float InitialPushes = 4;
/// Until the first tap or the end of the grace, the column sinks no lower.
constexpr float GraceHeight = 5;
constexpr float VictoryPause = 0.5f;

/// The share of the way to its goal that a spit covers per frame.
constexpr float SpitChase = 0.2f;

}  // namespace

// Burst

void Foam::Burst::Initialize(Foam& owner) {
    foam = &owner;
    initialDuration = duration;
}

void Foam::Burst::Start() {
    duration = DurationAt(level, initialDuration);
    TemporaryAction::Start();
    foam->Activate();
    currentSpeedUp = SpeedUpPerLevel * static_cast<float>(level);
    foam->PlayParticles();
    currentFrequency = engine::Random::Range(frequency.x, frequency.y);
    currentAmplitude = engine::Random::Range(amplitude.x, amplitude.y);
    engine::Log::Info("Foam duration: {}", duration);
}

void Foam::Burst::Execute() {
    TemporaryAction::Execute();

    const float progress = engine::Clamp01(1 - currentTime / duration);
    const float rise = (speed.Evaluate(progress) + currentSpeedUp) * Time::Delta();
    // The wobble goes by frames, and would carry the column out of its row while an ad has the game paused.
    const auto phase = static_cast<float>(std::sin(Time::Now() * currentFrequency));
    const float wobble = Time::Delta() > 0 ? currentAmplitude * phase : 0;
    foam->Mover().SetPosition(foam->Mover().Position() + Vector3(wobble, rise, 0));
    ExtendTube();
}

void Foam::Burst::ExtendTube() const {
    const auto& points = foam->points;
    const bool hasLoosePoint = points.size() >= 2;
    const auto lastFixedPoint = hasLoosePoint ? points[points.size() - 2] : points.front();
    if (engine::SquaredLength(foam->Mover().LocalPosition() - lastFixedPoint) > pointsThreshold) {
        foam->AddPoint();
    } else if (hasLoosePoint) {
        foam->UpdateLastPoint();
    }
}

// Whatever follows a burst shows the column again at once, and hiding it in between would clear its droplets.
void Foam::Burst::Stop() {
    foam->StopParticles();
}

// Fall

void Foam::Fall::Start() {
    TemporaryAction::Start();
    foam->Activate();
}

void Foam::Fall::Execute() {
    TemporaryAction::Execute();

    auto& points = foam->points;
    points.back() = foam->Mover().LocalPosition();
    for (auto i = points.size() - 1; i-- > 0;) points[i] = engine::Lerp(points[i], points[i + 1], shrinkSpeed);
    foam->UpdatePoints();
}

void Foam::Fall::Stop() {
    foam->Vanish();
}

// ControlledBurst

void Foam::ControlledBurst::Start() {
    foam->AddPoint();
    foam->Activate();
    foam->PlayParticles();
    isFirstTap = true;
    currentFailDelay = failDelay;
    currentSpeed = InitialPushes * pushPower;
}

void Foam::ControlledBurst::Execute() {
    const auto& boss = BossGenerator::Instance->CurrentBoss();
    if (!LevelController::Instance->IsOnLevel() || !boss || boss->IsExploded()) return;

    if (InputController::Instance->GetPointerDown()) Push();
    auto& mover = foam->Mover();
    mover.SetPosition(mover.Position() + Up * currentSpeed * Time::Delta());
    foam->UpdateLastPoint();
    ReduceSpeed();
    if (IsInGrace()) HoldUp();

    if (mover.Position().y > boss->OriginPoint().Position().y) {
        Win();
    } else if (mover.Position().y < 0 && !IsInGrace()) {
        Lose();
    }
}

void Foam::ControlledBurst::Push() {
    if (isFirstTap) {
        isFirstTap = false;
        isFailDelayHeightReached = true;
        currentSpeed = 0;
    }
    currentSpeed = std::max(currentSpeed, 0.0f) + pushPower;
    VibrationController::Instance->TriggerLightImpact();
}

void Foam::ControlledBurst::HoldUp() {
    currentFailDelay -= Time::Delta();

    const auto top = foam->Mover().Position();
    if (top.y > GraceHeight) isFailDelayHeightReached = true;
    if (isFailDelayHeightReached && top.y < GraceHeight) {
        foam->Mover().SetPosition({top.x, GraceHeight, top.z});
        currentSpeed = 0;
    }
}

void Foam::ControlledBurst::Win() const {
    const auto complete = [column = Ref(*foam)] {
        column->Vanish();
        LevelController::Instance->CompleteLevel();
    };
    BossGenerator::Instance->BreakExplosion();
    BossGenerator::Instance->CurrentBoss()->Explode(complete, VictoryPause);
}

void Foam::ControlledBurst::Lose() const {
    BossGenerator::Instance->BreakExplosion();
    LevelController::Instance->LoseLevel();
    foam->Vanish();
}

void Foam::ControlledBurst::Stop() {
    isFailDelayHeightReached = false;
    isFirstTap = true;
}

// BurstDown

void Foam::BurstDown::Start() {
    foam->AddPoint();
    foam->Activate();
    foam->PlayParticles();
}

void Foam::BurstDown::Execute() {
    if (!target) return;

    foam->Mover().SetPosition(engine::Lerp(foam->Mover().Position(), target->Position() + Up, SpitChase));
    foam->UpdateLastPoint();
}
