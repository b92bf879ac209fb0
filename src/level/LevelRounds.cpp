// The level's rounds: how one starts, how the camera follows it, and how it ends.
#include <algorithm>

#include "foundation/Utilities.h"
#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/ProgressionController.h"
#include "level/VibrationController.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/camera/CameraController.h"
#include "level/foam/Hole.h"
#include "level/input/PlayerController.h"
#include "level/stairs/StairsBottle.h"
#include "level/stairs/StairsBottlesManager.h"
#include "level/stairs/StairsBuilder.h"
#include "level/stairs/StairsPath.h"
#include "merge/MergeSystem.h"
#include "merge/items/Drink.h"
#include "screens/HUD.h"
#include "services/ads/LevelPlayInterstitial.h"
#include "services/ads/LevelPlayManager.h"

namespace {

constexpr float FoamViewDelay = 2.5f;
constexpr float StairsViewDelay = 0.5f;
// Reaches to each side of the path's first point, exclusive: a path at x = 1 takes drinks between
// 0.7 and 1.3.
constexpr float PathDetectionWidth = 0.3f;

MergeSystem& Board() {
    return GameManager::Instance->MergeSystem();
}

/// The drinks above a path. The first one is the oldest of the highest level.
std::vector<Drink*> ColumnOf(const StairsPath& path) {
    std::vector<Drink*> column;
    for (const auto& item : Board().Items()) {
        const auto drink = item.As<Drink>();
        if (!drink || std::abs(drink->Object().Position().x - path.FirstPoint().x) >= PathDetectionWidth) continue;

        // Only a strictly higher level moves to the front, so among equals the earlier one stays
        // there. Levels 2, 3, 3, 1 build up as [2], [3, 2], [3, 2, 3], [3, 2, 3, 1]. The order
        // behind the front is not sorted.
        const bool isHighest = column.empty() || drink->Level() > column.front()->Level();
        column.insert(isHighest ? column.begin() : column.end(), drink.Get());
    }
    return column;
}

}  // namespace

void Level::StartAction() {
    // The Start button can still be hit while the HUD closes. A round outside a stage would never end.
    const auto& flow = *LevelController::Instance;
    if (!flow.IsOnLevel() || flow.IsLevelRestarted()) return;

    if (currentMode == Mode::Holes) {
        StartFoam();
    } else {
        StartStairs();
    }
}

// Both start methods ask this before BeginRound. A round with no drink would have nothing that
// could finish and so bring it to its end.
bool Level::HasDrinksInColumns() const {
    if (currentMode == Mode::Holes) {
        return std::ranges::any_of(currentHoles, [](const auto& hole) { return hole->HasDrinksInColumn(); });
    }
    return std::ranges::any_of(stairsBuilder->Paths(), [](const auto& path) { return !ColumnOf(*path).empty(); });
}

void Level::StartFoam() {
    if (IsRoundUnderWay() || !HasDrinksInColumns()) return;

    BeginRound(State::Foam);
    if (LevelController::Instance->IsCurrentLevelIsBoss()) {
        BossGenerator::Instance->CurrentBoss()->MoveBossToSpawnPoint();
    }
    for (const auto& hole : currentHoles) {
        // Only holes that really started are remembered. AreAllHolesFinished waits for these
        // alone, and their number becomes the shares of the payout.
        if (hole->StartAction()) activeHoles.push_back(hole);
    }
    SwitchCameraAfter(FoamViewDelay, CameraController::FoamView);
}

void Level::StartStairs() {
    if (IsRoundUnderWay() || !HasDrinksInColumns()) return;

    BeginRound(State::Stairs);
    // The bottles take the place of the board's drinks during the round. The drinks are shown
    // again when all bottles have finished, and once more in ResetStairsMode, which also covers a
    // round settled early.
    Board().HideAllDrinks();
    for (const auto& path : stairsBuilder->Paths()) SendBottleDown(*path);
    SwitchCameraAfter(StairsViewDelay, CameraController::StairsView);
}

// One bottle goes down per path. The column's front drink supplies it, and the remaining drinks
// join it as silent bottles, so a path without drinks gets none.
void Level::SendBottleDown(StairsPath& path) {
    const auto column = ColumnOf(path);
    if (column.empty()) return;

    // Skipping the first element is valid only because an empty column has already returned.
    const auto others = std::span(column).subspan(1);
    // The bottle is told how many drinks join it: a column of three passes 2. The joining bottles
    // are spawned with 0, so the count is not added twice.
    auto& bottle = stairsBottlesManager->SpawnBottleFrom(*column.front(), static_cast<int>(others.size()));
    bottle.MoveInPosition(path);
    activeStairPaths.push_back(path);
    for (const auto* drink : others)
        stairsBottlesManager->SpawnBottleSilentFrom(*drink, 0).MergeIntoAnotherDrink(bottle);
}

// Setting the state comes first and makes the round count as under way. Input and buttons are
// taken away here; ReturnToBoard enables the player again if the level is still being played.
void Level::BeginRound(State state) {
    currentState = state;
    PlayerController::Instance->Disable();
    HUD::Instance->HideButtons();
    VibrationController::Instance->TriggerLightImpact();
    StopGhostDrinkAdProducers();
}

// The delay is unscaled, so it runs in real time even if the game's time is slowed.
void Level::SwitchCameraAfter(float realSeconds, int cameraIndex) {
    tween::Delay(*this, realSeconds, [cameraIndex] {
        CameraController::Instance->SelectVirtualCamera(cameraIndex);
    }).Unscaled();
}

// Following a round

void Level::UpdateCameraTarget() {
    if (currentState == State::Foam) FollowFoam();
    if (currentState == State::Stairs) FollowBottles();
}

// Only the height follows the highest tip among the current holes; x and z stay at their initial
// values. Without holes there is no maximum to take, hence the early return.
void Level::FollowFoam() {
    if (currentHoles.empty()) return;

    const auto height = [](const Ref<Hole>& hole) { return hole->Tip().Position().y; };
    const auto highest = std::ranges::max(currentHoles, {}, height);
    cameraTarget->SetPosition({cameraTargetInitialPosition.x, height(highest), cameraTargetInitialPosition.z});
}

void Level::FollowBottles() {
    const auto& bottles = stairsBottlesManager->Bottles();
    if (bottles.empty()) return;

    const auto bottom = stairsBuilder->FirstStep().Position();
    const auto top = stairsBuilder->LastStep().Position();
    // The leader is the bottle nearest to the first step, compared by squared distance with x left
    // out. Bottles on different paths are thus measured by their progress and not by their
    // sideways offset.
    const auto leader = std::ranges::min(
        bottles, {}, [&](const auto& bottle) { return engine::SquaredLength(bottle->PositionWithoutX() - bottom); });
    // Projecting onto the line between the first and last step keeps the camera from following a
    // bottle's bounces or leaving the stairs.
    cameraTarget->SetPosition(Utilities::GetClosestPointOnFiniteLine(leader->PositionWithoutX(), bottom, top));
}

// Ending a round

bool Level::AreAllHolesFinished() const {
    return std::ranges::all_of(activeHoles, [](const auto& hole) { return hole->IsFinished(); });
}

// Nothing ends while another started hole is still running; the call that finds the last one
// finished ends the round.
void Level::Foam_OnFinished() {
    if (LevelController::Instance->IsOnLevel() && AreAllHolesFinished()) EndRound();
}

void Level::StairsBottlesManagerOnAllBottlesFinished() {
    if (!LevelController::Instance->IsOnLevel()) return;

    Board().ShowAllDrinks();
    EndRound();
}

void Level::EndRound() {
    StartMerge();
    if (!LevelController::Instance->IsCurrentLevelIsBonus()) LevelPlayManager::Instance->Interstitial().TryShow();
}

// Ends the action and schedules the rest in two steps: payout after one delay, return to the board
// after a second. With a delay of 1 these come at 1 and 2 seconds. The state check makes a
// repeated call harmless, so a round counts as one try and is scheduled once.
void Level::StartMerge() {
    if (currentState == State::Merge) return;

    currentState = State::Merge;
    // Records which step is still owed, so that SettleRound can carry it out without the sequence.
    pending = Pending::Payout;
    ProgressionController::Instance->IncrementTry();
    if (LevelController::Instance->IsOnLevel()) StartGhostDrinkAdProducers();

    tween::Sequence(*this)
        .SetId(*this)
        .AppendInterval(onActionFinishedDelay)
        .AppendCallback([this] {
            PayRound();
            auto& flow = *LevelController::Instance;
            if (flow.IsCurrentLevelIsBonus() && flow.IsOnLevel()) flow.CompleteLevel();
        })
        .AppendInterval(onActionFinishedDelay)
        .AppendCallback([this] { ReturnToBoard(); });
}

// Finishes a round at once instead of waiting for the delays. Before the payout it pays and then
// raises the event, since PayRound moves `pending` on to Return; between payout and return it only
// raises the event. When nothing is pending it does neither.
void Level::SettleRound() {
    StartMerge();
    // The sequence has to go before the steps are run by hand, or its callbacks would pay and
    // return a second time.
    tween::Kill(*this);
    if (pending == Pending::Payout) PayRound();
    if (pending == Pending::Return) {
        pending = Pending::Nothing;
        OnActionFinished.Raise();
    }
}

void Level::PayRound() {
    // Marked before the work starts, so that a settlement from here on cannot pay again.
    pending = Pending::Return;
    // Has to be read before the resets below, which clear both lists.
    const auto shares = currentMode == Mode::Stairs ? activeStairPaths.size() : activeHoles.size();
    CurrencyController::Instance->ReceiveCollectedGold(shares);
    ResetFoamMode();
    ResetStairsMode();
    LevelController::Instance->SelectMainVirtualCamera();
}

// Listeners of OnActionFinished run last, when the stage has been reset and nothing is pending any
// more. The tutorial's first round waits for this event.
void Level::ReturnToBoard() {
    pending = Pending::Nothing;
    if (LevelController::Instance->IsOnLevel()) PlayerController::Instance->Enable();
    LevelController::Instance->ResetStage();
    OnActionFinished.Raise();
}

// Goes through all holes, while ResetFoamMode resets only the current ones.
void Level::ResetFoam() {
    for (const auto& hole : holes) hole->ResetFoam();
}

void Level::ResetFoamMode() {
    if (currentMode != Mode::Holes) return;

    for (const auto& hole : currentHoles) hole->Reset();
    activeHoles.clear();
}

// Does nothing in the other mode, as does ResetFoamMode, so PayRound can call both without asking
// which one applies.
void Level::ResetStairsMode() {
    if (currentMode != Mode::Stairs) return;

    stairsBottlesManager->Reset();
    Board().ShowAllDrinks();
    activeStairPaths.clear();
}
