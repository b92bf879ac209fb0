/*
 * Ties game events to effects through one table, ForEachEvent, which subscribing and unsubscribing
 * both walk. The handlers choose the effect, its volume and whether its pitch varies. The switch
 * is isSoundEnabled, which a SoundEffect asks before it plays. SetSound changes it together with
 * the object's active state, the settings window and the saved value.
 */
#include "level/sound/SoundManager.h"

#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/LevelController.h"
#include "level/boss/Boss.h"
#include "level/destroyables/Balloon.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/Candy.h"
#include "level/destroyables/Coin.h"
#include "level/destroyables/Gift.h"
#include "level/destroyables/MultiplierGift.h"
#include "level/foam/Foam.h"
#include "level/foam/Hole.h"
#include "level/sound/SoundEffect.h"
#include "level/stairs/StairsBottle.h"
#include "merge/MergeSystem.h"
#include "merge/NewItemWindow.h"
#include "merge/items/BoxMergable.h"
#include "merge/items/Drink.h"
#include "platform/Store.h"
#include "screens/SettingsWindow.h"
#include "ui/effects/Fireworks.h"
#include "ui/effects/ParticlesController.h"

namespace {

constexpr auto SoundKey = "isSoundEnabled";

constexpr float Quiet = 0.3f;
constexpr float Medium = 0.5f;
constexpr float Loud = 1;

constexpr bool RandomPitch = true;
constexpr bool FixedPitch = false;

}  // namespace

void SoundManager::OnWake() {
    Instance = *this;
    InitializeSounds();
}

void SoundManager::InitializeSounds() {
    // Sound is on when nothing has been saved yet. SetSound also writes the value back and uses
    // SettingsWindow::Instance, which therefore has to be set by now.
    SetSound(platform::Saves().Get(SoundKey, true));
}

void SoundManager::EnableSound() {
    SetSound(true);
}

void SoundManager::DisableSound() {
    SetSound(false);
}

void SoundManager::ToggleSounds() {
    // Works from the flag that the silent calls change too: a toggle during a silent mute turns
    // the sound on and saves it as on.
    SetSound(!isSoundEnabled);
}

void SoundManager::SetSound(bool isOn) {
    isSoundEnabled = isOn;
    // The flag stops a SoundEffect whoever plays it; the object's state goes with OnEnable and
    // OnDisable, which add and remove the event handlers.
    Object().SetActive(isOn);
    if (isOn) {
        SettingsWindow::Instance->DisplaySoundsOn();
    } else {
        SettingsWindow::Instance->DisplaySoundsOff();
    }
    platform::Saves().Set(SoundKey, isOn);
}

// An event gets its sound by one line here, and is then both added and removed. The callable is
// generic because the handlers differ in type: PlayClink takes an Item, the others take nothing.
template <class Bind>
void SoundManager::ForEachEvent(Bind bind) {
    // The owners reached through Instance are dereferenced here, so they have to exist when
    // handlers are removed as well as when they are added.
    auto& board = GameManager::Instance->MergeSystem();
    bind(board.OnMerge, &SoundManager::PlayClink);
    bind(board.OnItemBought, &SoundManager::PlayPurchase);
    bind(board.OnBoxesMerge, &SoundManager::PlayBoxesMerge);
    bind(BoxMergable::OnUnpacked, &SoundManager::PlayClink);
    bind(NewItemWindow::Instance->OnOpened, &SoundManager::PlayFanfare);

    bind(LevelController::Instance->OnLevelComplete, &SoundManager::PlayFanfare);
    bind(ParticlesController::Instance->GetFireworks().OnPlay, &SoundManager::PlayFireworks);
    bind(CurrencyController::Instance->OnReward, &SoundManager::PlayReward);

    bind(Hole::OnLiquid, &SoundManager::PlayPouring);
    bind(Foam::OnBurst, &SoundManager::PlayFoamBurst);
    bind(Balloon::OnPop, &SoundManager::PlayBalloonPop);
    bind(Candy::OnPop, &SoundManager::PlayBalloonPop);
    bind(Coin::OnPop, &SoundManager::PlayCoin);
    bind(Gift::OnGiftPopped, &SoundManager::PlayGift);
    bind(MultiplierGift::OnNumberPopped, &SoundManager::PlayGift);
    bind(Booster::OnPop, &SoundManager::PlayExplosion);
    bind(Boss::OnExplode, &SoundManager::PlayExplosion);
    bind(StairsBottle::OnExploded, &SoundManager::PlayShatter);
}

void SoundManager::SubscribeEvents() {
    ForEachEvent([this](auto& event, auto handler) { event.Add(*this, handler); });
}

void SoundManager::UnsubscribeEvents() {
    ForEachEvent([this](auto& event, auto handler) { event.Remove(*this, handler); });
}

void SoundManager::PlayFanfare() {
    levelComplete->Play(Quiet, FixedPitch);
}

void SoundManager::PlayFireworks() {
    fireworks->Play(Medium, RandomPitch);
}

void SoundManager::PlayReward() {
    coins->Play(Medium, FixedPitch);
}

void SoundManager::PlayClink(Item& item) {
    // Other items leave the cast null and stay silent. Among drinks, cans have their own clips,
    // and the other types share those of the bottles.
    const auto* drink = dynamic_cast<const Drink*>(&item);
    if (!drink) return;
    (drink->DrinkType() == Drink::Type::Can ? brimoCans : brimoBottles)->PlayRandom(Medium, RandomPitch);
}

void SoundManager::PlayPurchase() {
    pop->PlayRandom(Medium, RandomPitch);
}

void SoundManager::PlayBalloonPop() {
    // Restarted rather than overlapped, so that a quick row of pops does not pile up.
    balloonPop->StopAndPlayRandom(Quiet, RandomPitch);
}

void SoundManager::PlayCoin() {
    coin->StopAndPlayRandom(Quiet, RandomPitch);
}

void SoundManager::PlayPouring() {
    // Each event starts the sound over with the next clip in turn, so pouring does not build up
    // while liquid keeps coming.
    liquid->StopAndPlay(Medium, RandomPitch);
}

void SoundManager::PlayFoamBurst() {
    burst->StopAndPlayRandom(Medium, RandomPitch);
}

void SoundManager::PlayGift() {
    pop->PlayRandom(Medium, RandomPitch);
    // A one-shot here, unlike for a balloon, so it sounds together with the pop above and does not
    // restart the source.
    balloonPop->PlayRandom(Quiet, RandomPitch);
}

void SoundManager::PlayExplosion() {
    explosion->StopAndPlayRandom(Quiet, RandomPitch);
}

void SoundManager::PlayBoxesMerge() {
    soft->Play(Loud, RandomPitch);
}

void SoundManager::PlayShatter() {
    splashBreak->Play(Quiet, RandomPitch);
}
