/*
 * Keeps one boss at a time and the saved index of the next one to spawn. IncrementCounter only
 * moves the index, so the change shows at the next SpawnNextBoss. AutoKillCurrentBoss runs a
 * routine that ends in the boss's explosion and completes the level.
 */
#include "level/boss/BossGenerator.h"

#include "level/Level.h"
#include "level/LevelController.h"
#include "level/boss/Boss.h"
#include "level/camera/CameraController.h"
#include "level/layouts/LevelsGenerator.h"
#include "platform/Store.h"

namespace {

constexpr auto BossIndexKey = "currentBossIndex";

/// Before the explosion, while the camera turns to the boss, and again after it.
constexpr float KillPause = 0.5f;

}  // namespace

void BossGenerator::OnWake() {
    Instance = *this;
    Load();
}

void BossGenerator::Load() {
    currentBossIndex = Wrapped(platform::Saves().Get(BossIndexKey, 0));
}

void BossGenerator::Save() const {
    platform::Saves().Set(BossIndexKey, currentBossIndex);
}

int BossGenerator::Wrapped(int index) const {
    const int count = static_cast<int>(bossPrefabs.size());
    // With three prefabs, 3 becomes 0 and -1 becomes 2; adding the count corrects C++'s negative
    // remainder. An empty list gives 0 and avoids dividing by zero.
    return count == 0 ? 0 : (index % count + count) % count;
}

void BossGenerator::SpawnNextBoss() {
    DestroyCurrentBoss();
    auto& point = LevelsGenerator::Instance->CurrentLevel().BossSpawnPoint();
    // Needs at least one prefab, since `at` throws on an empty list.
    currentBoss = bossPrefabs.at(currentBossIndex).Instantiate(point, {point.Position(), point.Rotation()});
}

void BossGenerator::DestroyCurrentBoss() {
    if (currentBoss) currentBoss->Object().Destroy();
    currentBoss = nullptr;
}

void BossGenerator::IncrementCounter() {
    currentBossIndex = Wrapped(currentBossIndex + 1);
}

void BossGenerator::BreakExplosion() {
    tween::Kill(BossFightKey);
}

void BossGenerator::AutoKillCurrentBoss() {
    if (currentBoss) StartRoutine(Kill(currentBoss));
}

engine::Routine BossGenerator::Kill(Ref<Boss> boss) {
    boss->ClearBurst();
    CameraController::Instance->SetVirtualCamera(boss->VirtualCamera());
    co_await engine::Seconds(KillPause);

    // The boss can be destroyed during the pause, so the reference is tested again.
    if (boss) boss->Explode([] { LevelController::Instance->CompleteLevel(); }, KillPause);
}
