/*
 * Drives one particle system, either the one handed to Initialize or the object's own. The
 * overloads of Play build on each other: they set a count or colour, move the object, then start
 * the system. PlaySequence instead fills a queue that a routine drains, and the routine ends when
 * the queue is empty.
 */
#include "ui/effects/VisualEffect.h"

#include "engine/particles/ParticleSystem.h"

namespace {

constexpr float FaintestAlpha = 0.25f;

}  // namespace

void VisualEffect::Initialize(Vector3 position, engine::ParticleSystem& system) {
    Object().SetPosition(position);
    particleSystem = system;
}

engine::ParticleSystem& VisualEffect::System() const {
    return particleSystem ? *particleSystem : Object().Get<engine::ParticleSystem>();
}

bool VisualEffect::IsPlaying() const {
    return System().IsPlaying();
}

void VisualEffect::Play() {
    System().Play();
}

void VisualEffect::Play(Vector3 target) {
    Object().SetPosition(target);
    Play();
}

void VisualEffect::Play(Vector3 target, int count) {
    SetCount(count);
    Play(target);
}

// The type of the second argument picks the overload: 2 is a burst count, 2.0f is a delay.
void VisualEffect::Play(Vector3 target, float delay) {
    tween::Delay(*this, delay, [=, this] { Play(target); }).SetId(*this);
}

void VisualEffect::Play(Vector3 target, Color color, float delay) {
    tween::Delay(*this, delay, [=, this] {
        SetColor(color);
        Play(target);
    }).SetId(*this);
}

void VisualEffect::PlaySequence(Vector3 target) {
    Object().SetPosition(target);
    sequence.push_back(target);
    if (!queuePlayer.IsRunning()) queuePlayer = StartRoutine(PlayQueue());
}

void VisualEffect::PlaySequence(Vector3 target, int count) {
    SetCount(count);
    PlaySequence(target);
}

// Requests added while this runs join the same queue, so three made in one frame play over the
// next three.
engine::Routine VisualEffect::PlayQueue() {
    while (!sequence.empty()) {
        co_await engine::NextFrame();
        Play(sequence.front());
        sequence.erase(sequence.begin());
    }
}

void VisualEffect::SetCount(int count) {
    System().SetFirstBurst(count);
}

void VisualEffect::SetColor(Color color) {
    System().SetStartColor({color, color.WithAlpha(FaintestAlpha)});
}

void VisualEffect::Stop() {
    System().Stop();
}

void VisualEffect::StopNow() {
    System().StopAndClear();
}
