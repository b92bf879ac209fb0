#include "content/sound/SoundContent.h"

#include "content/sound/Sounds.h"
#include "level/sound/MusicPlayer.h"
#include "level/sound/SoundEffect.h"
#include "level/sound/SoundManager.h"

namespace content {
namespace {

constexpr int Variants = 3;

/// Under the manager, so that switching the sound off silences it at once; with a source of its own, so that
/// restarting one effect never cuts another short.
SoundEffect& AddEffect(SoundManager& manager, const std::string& name) {
    auto& object = manager.Object().AddChild(name);
    object.Add<engine::AudioSource>();
    return object.Add<SoundEffect>();
}

SoundEffect& AddEffect(SoundManager& manager, const std::string& name, float peak, SoundRecipe (*recipe)()) {
    auto& effect = AddEffect(manager, name);
    effect.sounds = {recipe().ToClip(name, peak)};
    return effect;
}

SoundEffect& AddEffect(SoundManager& manager, const std::string& name, float peak, SoundRecipe (*recipe)(int)) {
    auto& effect = AddEffect(manager, name);
    for (int i = 0; i < Variants; ++i) effect.sounds.push_back(recipe(i).ToClip(fmt::format("{} {}", name, i), peak));
    return effect;
}

}  // namespace

void BuildSound(const Stage& stage) {
    auto& manager = stage.Add<SoundManager>("SoundManager");
    manager.sfxAudioSource = manager.Object().Add<engine::AudioSource>();

    // The peaks are the mix. Effects that five foams or bottles can set off in the same frame are kept lower.
    manager.levelComplete = AddEffect(manager, "levelComplete", 1, sounds::Fanfare);
    manager.fireworks = AddEffect(manager, "fireworks", 0.5f, sounds::Firework);
    manager.coins = AddEffect(manager, "coins", 0.55f, sounds::CoinShower);
    manager.brimoCans = AddEffect(manager, "brimoCans", 0.9f, sounds::CanClink);
    manager.brimoBottles = AddEffect(manager, "brimoBottles", 0.7f, sounds::GlassClink);
    manager.pop = AddEffect(manager, "pop", 0.35f, sounds::Plop);
    manager.balloonPop = AddEffect(manager, "balloonPop", 0.7f, sounds::BalloonPop);
    manager.burst = AddEffect(manager, "burst", 0.7f, sounds::FoamBurst);
    manager.liquid = AddEffect(manager, "liquid", 0.7f, sounds::Pouring);
    manager.explosion = AddEffect(manager, "explosion", 1, sounds::Explosion);
    manager.soft = AddEffect(manager, "soft", 0.4f, sounds::SoftThud);
    manager.coin = AddEffect(manager, "coin", 0.6f, sounds::CoinChime);
    manager.splashBreak = AddEffect(manager, "splashBreak", 0.9f, sounds::Shatter);

    stage.Add<MusicPlayer>("MusicPlayer");
}

}  // namespace content
