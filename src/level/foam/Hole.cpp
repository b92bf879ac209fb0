/*
 * Pours the drinks of a hole's board column in a fixed sequence that ends with the foam.
 * StartAction collects the drinks, works out the foam's level and starts Pour, a routine that runs
 * Tilt, Fill, a short pause and Erupt one after another. These steps share the drinks list over
 * many frames, and its Refs can go null in between, so code that runs after a wait checks them
 * again. Reset can cut the sequence short and sends back the drinks that are left.
 */
#include "level/foam/Hole.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "level/GameManager.h"
#include "level/LevelController.h"
#include "level/Power.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/foam/Foam.h"
#include "merge/MergeSystem.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/Drink.h"
#include "services/debug/DebugX.h"

using engine::Lerp;
using engine::Routine;

namespace {

constexpr float TiltSeconds = 1;
constexpr float FillSeconds = 1;
constexpr float PauseBeforeBurst = 0.25f;
constexpr float ReturnSeconds = 0.2f;

/// Above the hole: where the drinks' mouths are, and what they aim at.
constexpr float PourHeight = 1;
// Must stay below PourHeight, or the drinks would point level or upward instead of down into the
// hole.
constexpr float AimHeight = 0.5f;
/// How the developer overlay marks each pour place.
constexpr float PlaceMarkScale = 0.1f;
constexpr float PlaceMarkSeconds = 16;

}  // namespace

void Hole::LiquidFill::Animate(float normalizedValue) const {
    liquid->Object().SetLocalPosition(Lerp(from, to, normalizedValue));
}

void Hole::LiquidFill::SetMaterial(const engine::MaterialPtr& material) const {
    liquid->SetMaterial(material);
}

void Hole::Mentos::Initialize() {
    initialPosition = transform->Position();
    initialUp = transform->Up();
    transform->SetActive(false);
}

void Hole::Mentos::Reset() const {
    transform->SetPosition(initialPosition);
    transform->SetUp(initialUp);
    transform->SetActive(false);
}

float Hole::Mentos::PouringPointOffset() const {
    return mentosPs->Object().LocalPosition().y;
}

void Hole::Mentos::PlayPs() const {
    mentosPs->Play();
}

void Hole::Mentos::StopPs() const {
    mentosPs->Stop();
}

void Hole::Mentos::MoveFromInitialPositionTo(Vector3 position, Vector3 up, float t) const {
    transform->SetActive(true);
    transform->SetPosition(Lerp(initialPosition, position, t));
    transform->SetUp(Lerp(initialUp, up, t));
}

void Hole::Mentos::MoveTo(Vector3 position, float duration, Callback onComplete) const {
    transform->SetActive(true);
    tween::Kill(*transform);
    tween::Move(*transform, position, duration).SetEase(Ease::OutSine).OnComplete(std::move(onComplete));
}

void Hole::OnStart() {
    mentos.Initialize();
}

SceneObject& Hole::Tip() const {
    return foam->Mover();
}

bool Hole::IsFinished() const {
    return foam->IsFinished();
}

bool Hole::IsActivated() const {
    return foam->IsActivated();
}

std::vector<Ref<Drink>> Hole::DrinksInColumn() const {
    std::vector<Ref<Drink>> column;
    for (const auto& cell : GameManager::Instance->MergeSystem().GetGrid().Cells()) {
        // Only x counts, so the cell's other coordinates do not matter: with a width of 0.5 and
        // the hole at x 1, a cell at 1.4 is in and one at 1.5 is out.
        if (std::abs(cell->Position().x - Object().Position().x) >= detectionWidth) continue;
        if (const auto drink = cell->Child().As<Drink>()) column.push_back(drink);
    }
    return column;
}

bool Hole::StartAction() {
    drinks = DrinksInColumn();
    if (drinks.empty()) return false;

    for (const auto& drink : drinks) drink->HideText();
    StopAction();
    // The level is fixed here, so a drink that is destroyed during the pour still counts toward
    // the foam.
    action = StartRoutine(Pour(FoamLevel()));
    return true;
}

void Hole::StopAction() {
    action.Stop();
}

int Hole::FoamLevel() const {
    const auto& board = GameManager::Instance->MergeSystem();
    int best = 0;
    for (const auto& drink : drinks) {
        best = std::max(best, PowerOf(drink->Level(), board.IsItemUpgraded(drink->Level()) ? 1 : 0));
    }
    return PowerOf(best, static_cast<int>(drinks.size()) - 1);
}

// Puts the mouth, not the origin, on the circle: the origin is set back from the mouth by the
// offset, along the line to the aim point. With step and offset both at 55, place 0 lies at 55
// degrees and place 1 at 110.
Hole::Pose Hole::PourPose(std::size_t place, float pouringPointOffset) const {
    const float angle = glm::radians(placementAngleStep * static_cast<float>(place) + placementAngleOffset);
    const auto hole = Object().Position();
    const auto mouth = hole + Vector3(std::cos(angle) * placementRadius, PourHeight, std::sin(angle) * placementRadius);
    DebugX::DrawPoint(mouth, engine::colors::Blue, PlaceMarkScale, PlaceMarkSeconds);
    const auto direction = hole + engine::axis::Up * AimHeight - mouth;
    return {mouth - engine::Normalized(direction) * pouringPointOffset, direction};
}

Routine Hole::Pour(int foamLevel) {
    co_await Tilt();
    co_await Fill();
    co_await engine::Seconds(PauseBeforeBurst);
    Erupt(foamLevel);
}

Routine Hole::Tilt() {
    std::vector<Pose> from;
    std::vector<Pose> to;
    for (const auto& drink : drinks) {
        from.push_back({drink->Object().Position(), drink->Object().Up()});
        to.push_back(PourPose(to.size(), drink->PouringPointOffset()));
    }
    // The tablet takes the place after the last drink: with two drinks at 55 and 110 degrees it
    // stands at 165.
    const auto tablet = PourPose(drinks.size(), mentos.PouringPointOffset());

    for (float elapsed = 0; elapsed <= TiltSeconds;) {
        // Time is added before the move, so the last pass has t just above 1 and does not stop
        // short of the pour pose.
        elapsed += Time::Delta();
        const float t = elapsed / TiltSeconds;
        for (std::size_t i = 0; i < drinks.size(); ++i) {
            // A destroyed drink is skipped but keeps its slot, so that the indices still match
            // from and to.
            if (!drinks[i]) continue;
            drinks[i]->Object().SetPosition(Lerp(from[i].position, to[i].position, t));
            drinks[i]->Object().SetUp(Lerp(from[i].up, to[i].up, t));
        }
        mentos.MoveFromInitialPositionTo(tablet.position, tablet.up, t);
        co_await engine::NextFrame();
    }
}

Routine Hole::Fill() {
    // Slots no longer matter after the tilt, so the destroyed drinks can go, and front below is a
    // live one.
    std::erase_if(drinks, [](const auto& drink) { return !drink; });
    for (const auto& drink : drinks) drink->PlayLiquid();
    mentos.PlayPs();
    OnLiquid.Raise();
    if (!drinks.empty()) liquidFill.SetMaterial(drinks.front()->GetMaterial());

    for (float elapsed = 0; elapsed <= FillSeconds;) {
        elapsed += Time::Delta();
        liquidFill.Animate(elapsed / FillSeconds);
        co_await engine::NextFrame();
    }
    StopStreams();
}

void Hole::StopStreams() {
    for (const auto& drink : drinks) {
        if (drink) drink->StopLiquid();
    }
    mentos.StopPs();
}

void Hole::Erupt(int foamLevel) {
    if (LevelController::Instance->IsCurrentLevelIsBoss()) {
        foam->StartControlledBurst(foamLevel);
        BossGenerator::Instance->CurrentBoss()->StartBurst(foam->Mover());
    } else {
        foam->StartBurst(foamLevel);
    }
}

void Hole::Reset() {
    // Stopped first, or the routine could go on to move the drinks and erupt after the reset.
    StopAction();
    StopStreams();
    for (const auto& drink : drinks) {
        // The callback holds its own Ref, so the list can be cleared while the drinks are still on
        // their way.
        if (drink) drink->MoveBackToCell(ReturnSeconds, [drink] { drink->ShowText(); });
    }
    drinks.clear();
    liquidFill.Reset();
    mentos.Reset();
}

void Hole::ResetFoam() {
    foam->Reset();
    foam->Deactivate();
}
