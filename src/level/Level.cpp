/*
 * Switches one layout between five holes, the boss's single hole and the stairs, keeping floor,
 * board position, rows, boss and fog in step with the choice. The stage number and its kind are
 * read from LevelController, so they must be settled there before stairs or rows are filled. Event
 * handlers are held just while the component is enabled.
 */
#include "level/Level.h"

#include "engine/render/MeshRenderer.h"
#include "level/GameManager.h"
#include "level/LevelController.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/foam/Foam.h"
#include "level/stairs/StairsBottlesManager.h"
#include "level/stairs/StairsBuilder.h"
#include "level/themes/ThemesManager.h"
#include "merge/MergeSystem.h"
#include "merge/ghost/DrinkAdProducer.h"
#include "screens/HUD.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr int FirstLevelWithGhostDrinks = 3;

}  // namespace

void Level::OnWake() {
    currentHoles = holes;
    destroyablesGenerator->Load();
    destroyablesGenerator->Initialize();
    // The stairs builder is handed the generator after it has been loaded and initialized.
    stairsBuilder->Initialize(*destroyablesGenerator);
    cameraTargetInitialPosition = cameraTarget->Position();
}

void Level::OnEnable() {
    HUD::Instance->StartButton().onClicked.Add(*this, &Level::StartAction);
    Foam::OnFinished.Add(*this, &Level::Foam_OnFinished);
    stairsBottlesManager->OnAllBottlesFinished.Add(*this, &Level::StairsBottlesManagerOnAllBottlesFinished);
}

void Level::OnDisable() {
    HUD::Instance->StartButton().onClicked.Remove(*this, &Level::StartAction);
    Foam::OnFinished.Remove(*this, &Level::Foam_OnFinished);
    stairsBottlesManager->OnAllBottlesFinished.Remove(*this, &Level::StairsBottlesManagerOnAllBottlesFinished);
}

void Level::OnLateUpdate() {
    if (LevelController::Instance->IsOnLevel()) UpdateCameraTarget();
}

void Level::SetFiveHoles() {
    SetHoles(*holesModel, holes);
    BossGenerator::Instance->DestroyCurrentBoss();
}

void Level::SetOneHole() {
    SetHoles(*bigHoleModel, {bigHole});
    BossGenerator::Instance->SpawnNextBoss();
    // Relies on the spawn above: CurrentBoss() is dereferenced here without a check.
    BossGenerator::Instance->CurrentBoss()->MoveToInitialPointNow();
}

void Level::SetHoles(const engine::MeshRenderer& floor, std::vector<Ref<Hole>> newHoles) {
    currentMode = Mode::Holes;
    GameManager::Instance->MergeSystem().MoveTo(Vector3(0));
    destroyablesGenerator->ShowRows();
    stairsBuilder->Hide();
    ShowFloor(floor);
    currentHoles = std::move(newHoles);
    ThemesManager::Instance->SetCloseFog();
}

void Level::SetStairs() {
    currentMode = Mode::Stairs;
    destroyablesGenerator->HideRows();
    ShowFloor(*noHolesModel);

    const auto& flow = *LevelController::Instance;
    if (flow.IsCurrentLevelIsBonus()) {
        // Stairs are filled here, not in RefillDestroyables, so a switch of mode at the start of a
        // stage has its steps ready.
        stairsBuilder->FillBonus(flow.CurrentLevel(), false);
    } else {
        stairsBuilder->Fill(flow.CurrentLevel(), false);
    }
    stairsBuilder->Show();

    currentHoles.clear();
    // Read after the fill, so the board lands on the last step of this stage's stairs. SetHoles
    // brings it back to zero.
    GameManager::Instance->MergeSystem().MoveTo(stairsBuilder->LastStep().Position());
    BossGenerator::Instance->DestroyCurrentBoss();
    ThemesManager::Instance->SetFarFog();
}

// Compares addresses, so the argument must be one of the three floors themselves; anything else
// would hide them all.
void Level::ShowFloor(const engine::MeshRenderer& floor) {
    for (const auto& model : {holesModel, bigHoleModel, noHolesModel}) model->Object().SetActive(model.Get() == &floor);
}

void Level::RefillDestroyables(bool animate) {
    const auto& flow = *LevelController::Instance;
    // The collection asks for a refill on any level, but a boss has no rows.
    if (flow.IsCurrentLevelIsBoss()) return;

    if (flow.IsCurrentLevelIsBonus()) {
        destroyablesGenerator->FillBonus(flow.CurrentLevel(), animate);
    } else {
        destroyablesGenerator->Fill(flow.CurrentLevel(), animate);
    }
}

void Level::ClearDestroyables() {
    destroyablesGenerator->Clear();
    stairsBuilder->Clear();
}

void Level::SetMaterial(const engine::MaterialPtr& material) {
    // The tray's material is taken from holesModel before its list is replaced, and put first. The
    // floor without holes gets the new material alone.
    const std::vector withTray{holesModel->GetMaterial(), material};
    holesModel->SetMaterials(withTray);
    bigHoleModel->SetMaterials(withTray);
    noHolesModel->SetMaterials({material});
}

// The previous environment is destroyed first, so at most one spawned here is kept.
void Level::SpawnEnvironment(const Prefab<Component>& environment) {
    ClearEnvironment();
    currentEnvironment = environment.Instantiate(Object()).Object();
}

void Level::ClearEnvironment() {
    if (currentEnvironment) currentEnvironment->Destroy();
    currentEnvironment = nullptr;
}

void Level::StartGhostDrinkAdProducers() {
    // Levels 1 and 2 return here; level 3 is the first to resume the producers. Stopping has no
    // such check and pauses them at any level.
    if (LevelController::Instance->CurrentLevel() < FirstLevelWithGhostDrinks) return;

    for (const auto& producer : drinkAdProducers) producer->ResumeSpawn();
}

void Level::StopGhostDrinkAdProducers() {
    for (const auto& producer : drinkAdProducers) producer->PauseSpawn();
}
