/*
 * A trigger contact records what struck, calls the subclass's Pop and then OnPopped. Squash marks
 * the object popped and animates it until Burst leaves the effect and destroys it, while the
 * payment goes out at once, before the animation ends. The tweens carry the object as their id, so
 * that a pop can cancel an appearance still under way.
 */
#include "level/destroyables/Destroyable.h"

#include <fmt/format.h>

#include "foundation/Utilities.h"
#include "level/CurrencyController.h"
#include "level/Level.h"
#include "level/VibrationController.h"
#include "level/camera/CameraAgent.h"
#include "level/camera/CameraController.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/foam/Foam.h"
#include "level/layouts/LevelsGenerator.h"
#include "level/stairs/StairsBottle.h"
#include "ui/effects/VisualEffect.h"
#include "ui/widgets/ScoreTextSpawner.h"

namespace {

constexpr Vector3 SquashedScale{1.25f, 0.5f, 1.25f};
constexpr float ViewMargin = 0.1f;

constexpr Vector3 FoamTextOffset{0, 0, -1};
constexpr Vector3 BottleTextOffset{0, 2, 0};
constexpr float BottleTextRise = 5;

}  // namespace

void Destroyable::OnTriggerEnter(engine::Collider& other) {
    const auto& tag = other.Object().tag;
    // Pop guards itself against a second call, but OnPopped does not, so an object already popped
    // has to be turned away here.
    if (isPopped || (tag != Foam::Tag && tag != StairsBottle::Tag)) return;

    // Set before Pop, because SquashAndPay reads it to choose the rise and the text style.
    poppedBy = tag == Foam::Tag ? PoppedByType::Foam : PoppedByType::Bottle;
    Pop();
    OnPopped();
}

bool Destroyable::IsWorthAnimatingAt(Vector3 position) {
    return Utilities::FindIfVisibleInCamera(CameraController::Instance->Camera().Camera(), position, ViewMargin);
}

void Destroyable::Show() {
    Object().SetActive(true);
    // Drops an earlier appearance or other tween of this object, so that two of them do not fight
    // over the scale.
    tween::Kill(*this);
    Object().SetLocalScale(0);
    tween::Scale(Object(), 1, popDuration).SetId(*this);
}

void Destroyable::Hide() {
    Object().SetActive(false);
}

void Destroyable::MarkPopped() {
    isPopped = true;
    // An appearance still running would go on scaling toward 1 against the squash.
    tween::Kill(*this);
}

void Destroyable::Squash(float rise) {
    // Has to precede the new tweens, since it kills whatever runs under the same id.
    MarkPopped();
    if (rise != 0) tween::Move(Object(), tween::Y, Object().Position().y + rise, popDuration).SetId(*this);
    // The completion hangs on the scaling and not on the move, because a rise of 0 starts no move.
    tween::Scale(Object(), SquashedScale, popDuration).SetId(*this).OnComplete([this] { Burst(); });
}

void Destroyable::Burst() {
    const engine::Placement here{Object().Position()};
    // The effect becomes a sibling of this object, not a child, so it outlives the destruction
    // below.
    auto* parent = Object().Parent();
    (parent ? popPs.Instantiate(*parent, here) : popPs.Instantiate(here)).Play();
    Object().Destroy();
}

void Destroyable::SquashAndPay() {
    Squash(poppedBy == PoppedByType::Foam ? 1.0f : 0.0f);
    Pay(IsUpgraded() ? UpgradedReward() : reward, poppedBy);
}

// The style affects only the text's offset and rise; the amount shown is exactly the amount added
// to the collected gold.
void Destroyable::Pay(std::uint64_t amount, PoppedByType textStyle) const {
    const auto text = fmt::format("+{0}", amount);
    if (textStyle == PoppedByType::Foam) {
        ScoreTextSpawner::Instance->ShowWorldText(Object().Position() + FoamTextOffset, text);
    } else {
        ScoreTextSpawner::Instance->ShowWorldText(Object().Position() + BottleTextOffset, text, BottleTextRise);
    }
    VibrationController::Instance->TriggerLightImpact();
    CurrencyController::Instance->AddCollectedGold(amount);
}

bool Destroyable::IsUpgraded() const {
    return LevelsGenerator::Instance->CurrentLevel().GetDestroyablesGenerator().IsItemUpgraded(id);
}
