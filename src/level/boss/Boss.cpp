/*
 * Moves a boss between its layout points and runs the effects of its burst and its explosion.
 * StartBurst shows the tap hint and locks the home button; Explode reverses both. ClearBurst only
 * stops the foam and returns to the idle animation, so a fight still needs Explode to free the
 * button.
 */
#include "level/boss/Boss.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Animator.h"
#include "level/Level.h"
#include "level/VibrationController.h"
#include "level/boss/BossGenerator.h"
#include "level/foam/Foam.h"
#include "level/layouts/LevelsGenerator.h"
#include "screens/HUD.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/effects/ParticlesController.h"
#include "ui/tutorial/TutorialViewTap.h"

namespace {

constexpr float MoveSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.3f;

}  // namespace

void Boss::OnWake() {
    virtualCamera->Object().SetActive(false);
}

void Boss::MoveToInitialPointNow() {
    // A move still running would otherwise pull the boss away from the point again.
    tween::Kill(Object());
    Object().SetPosition(LevelsGenerator::Instance->CurrentLevel().BossInitialPoint().Position());
    isExploded = false;
}

void Boss::MoveBossToSpawnPoint() {
    tween::Kill(Object());
    tween::Move(Object(), LevelsGenerator::Instance->CurrentLevel().BossSpawnPoint().Position(), MoveSeconds);
    isExploded = false;
}

void Boss::StartBurst(SceneObject& target) {
    foam->StartBurstDown(target);
    PlaySpit();
    portalPS->Play();
    HUD::Instance->BossTapView().Show();
    HUD::Instance->HomeButton().Deactivate();
    VibrationController::Instance->TriggerMediumImpact();
}

void Boss::ClearBurst() {
    foam->Deactivate();
    PlayIdle();
}

// The model shrinks first, then the whole boss, 0.3 seconds each; `delay` follows. With a delay of
// 0.5, `onComplete` runs after 1.1 seconds. The sounds of victory do not wait: particles,
// fireworks, vibration and OnExplode come at once.
void Boss::Explode(Callback onComplete, float delay) {
    // The shared key lets a new explosion replace a running one, and lets
    // BossGenerator::BreakExplosion cancel it.
    tween::Kill(BossGenerator::BossFightKey);
    tween::Sequence(*this)
        .SetId(BossGenerator::BossFightKey)
        .Append(tween::Scale(animator->Object(), 0, ShrinkSeconds))
        .Append(tween::Scale(Object(), 0, ShrinkSeconds))
        .AppendInterval(delay)
        .OnComplete(std::move(onComplete));

    bangPS->Play();
    portalPS->Stop();
    foam->StopParticles();
    HUD::Instance->BossTapView().Hide();
    HUD::Instance->HomeButton().Activate();
    VibrationController::Instance->TriggerHeavyImpact();
    ParticlesController::Instance->GetFireworks().StartFireworks();
    OnExplode.Raise();
    isExploded = true;
}

void Boss::PlaySpit() {
    animator->SetTrigger(SpitHash);
}

void Boss::PlayIdle() {
    animator->SetTrigger(IdleHash);
}
