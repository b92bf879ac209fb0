#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Track.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

template <class Change>
Tween Tween::With(const Change& change) const {
    if (const auto locked = track.lock()) change(*locked);
    return *this;
}

Tween Tween::SetId(Key id) const {
    return With([&](Track& self) { self.id = std::move(id); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](Track& self) { self.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](Track& self) { self.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([=](Track& self) {
        self.loops = count;
        self.loop = loop;
    });
}

Tween Tween::Unscaled() const {
    return With([](Track& self) { self.isUnscaled = true; });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Track& self) { self.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Track& self) { self.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Track& self) { self.onKill = std::move(callback); });
}

Tween Tween::Insert(float seconds, const Tween& step) const {
    return With([&](Track& self) {
        if (self.begin) throw std::logic_error("Only a sequence takes steps");
        auto added = step.track.lock();
        if (!added) return;

        added->isStep = true;
        self.duration = std::max(self.duration, seconds + added->Length());
        const auto place = std::ranges::upper_bound(self.steps, seconds, {}, &Track::Step::start);
        self.steps.insert(place, {seconds, std::move(added)});
    });
}

Tween Tween::Append(const Tween& step) const {
    return With([](Track& self) { self.lastAppendedAt = self.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return With([&](Track& self) { Insert(self.lastAppendedAt, step); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([=](Track& self) {
        self.lastAppendedAt = self.duration;
        self.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With([&](Track& self) {
        Append(TweenRunner::Current().Play({.owner = self.owner, .onComplete = std::move(callback)}));
    });
}

bool Tween::IsPlaying() const {
    const auto locked = track.lock();
    return locked && !locked->isKilled && !locked->isComplete && !locked->IsOrphaned();
}

void Tween::Kill() const {
    With([](Track& self) {
        if (!self.isStep) self.Kill();
    });
}

void Kill(const Key& key) {
    for (const auto& tween : TweenRunner::Current().Find(key)) tween.Kill();
}

bool IsPlaying(const Key& key) {
    return !TweenRunner::Current().Find(key).empty();
}

Tween Sequence(const Referable& owner) {
    return TweenRunner::Current().Play({.owner = owner.GetLifetime(), .ease = Ease::Linear});
}

Tween Delay(const Referable& owner, float seconds, Tween::Callback callback) {
    return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Value(const Referable& owner, float from, float to, float duration, std::function<void(float)> set) {
    const Apply apply = [=, set = std::move(set)](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
    return TweenRunner::Current().Play(
        {.owner = owner.GetLifetime(), .duration = std::max(duration, 0.0f), .begin = [apply] { return apply; }});
}

Tween Make(const Referable& target, float duration, std::function<Apply()> begin) {
    return TweenRunner::Current().Play({.owner = target.GetLifetime(),
                                        .target = target,
                                        .duration = std::max(duration, 0.0f),
                                        .begin = std::move(begin)});
}

}  // namespace engine::tween
