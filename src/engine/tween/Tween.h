// Tweens and sequences, bound to an owner and chained in one expression:
//
//     tween::Kill(*this);
//     tween::Sequence(*this).SetId(*this).Unscaled()
//         .Append(tween::Scale(Object(), 1.2f, 0.1f).SetEase(Ease::OutSine))
//         .Join(tween::Fade(*icon, 0, 0.1f))
//         .OnComplete([this] { Hide(); });
//
// A tween plays from the moment it is made, reads its start value when its turn comes, keeps running on an inactive
// target, and dies quietly with its target, its owner or an object used as its id. The default ease is out-quad.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class RectObject;
class SceneObject;

namespace tween {

/// What tweens are killed by: an object, a number or a text. An object and its instance id are different keys.
class Key {
public:
    Key() = default;
    Key(const Referable& object) : kind(Kind::Object), number(object.InstanceId()), lifetime(object.GetLifetime()) {}
    Key(std::int64_t number) : kind(Kind::Number), number(number) {}
    Key(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    Key(const char* text) : Key(std::string(text)) {}

    bool Matches(const Key& other) const {
        return kind != Kind::None && kind == other.kind && number == other.number && text == other.text;
    }

    bool IsDestroyedObject() const { return kind == Kind::Object && !lifetime.IsAlive(); }

private:
    enum class Kind { None, Object, Number, Text };

    Kind kind = Kind::None;
    std::int64_t number = 0;
    std::string text;
    Lifetime lifetime;
};

enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

struct Track;

/// A weak handle: once the tween has ended, or when the handle is empty, every method does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Track> track) : track(std::move(track)) {}

    Tween SetId(Key id) const;
    /// On a sequence it shapes the whole timeline, which is linear unless set; the steps keep their own eases.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs on real time. The steps of a sequence follow the sequence.
    Tween Unscaled() const;

    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// After the tween has completed or been killed, but not when it died with its target or owner.
    Tween OnKill(Callback callback) const;

    // For sequences. A step that is added stops being a tween of its own: only the sequence can be killed.

    Tween Append(const Tween& step) const;
    /// Starts together with what was appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float seconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    bool IsPlaying() const;
    void Kill() const;

private:
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<Track> track;
};

/// Kills every tween whose target or id is `key`, without completing it.
void Kill(const Key& key);
bool IsPlaying(const Key& key);

// These have no target. `owner` only bounds their life, so that callbacks may capture it; give a key with SetId.

/// An empty one completes on its first step.
Tween Sequence(const Referable& owner);
Tween Delay(const Referable& owner, float seconds, Tween::Callback callback);
Tween Value(const Referable& owner, float from, float to, float duration, std::function<void(float)> set);

/// What every other tween is made from: `begin` runs when its turn comes and returns what to do with the eased
/// progress.
using Apply = std::function<void(float progress)>;
Tween Make(const Referable& target, float duration, std::function<Apply()> begin);

/// Any property of `target`, by its getter and setter.
template <class T, class Get, class Set>
Tween To(const Referable& target, Get get, Set set, T end, float duration) {
    return Make(target, duration, [=]() -> Apply {
        return [=, start = T(get())](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    });
}

/// For anything with Alpha and SetAlpha: images, labels, canvas groups, sprite renderers.
template <class Target>
Tween Fade(Target& target, float alpha, float duration) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha, duration);
}

/// For anything with GetColor and SetColor.
template <class Target>
Tween Tint(Target& target, Color color, float duration) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, color, duration);
}

/// Components of a vector, for tweens that leave the others alone.
enum Axis { X, Y, Z };

Tween Move(SceneObject& target, Vector3 position, float duration);
Tween Move(SceneObject& target, Axis axis, float position, float duration);
Tween LocalMove(SceneObject& target, Vector3 position, float duration);
Tween LocalMove(SceneObject& target, Axis axis, float position, float duration);
/// A Catmull-Rom path from where the target stands through `points`, at an even pace.
Tween LocalPath(SceneObject& target, std::vector<Vector3> points, float duration);

Tween Scale(SceneObject& target, Vector3 scale, float duration);
Tween Scale(SceneObject& target, float scale, float duration);
Tween Scale(SceneObject& target, Axis axis, float scale, float duration);

/// The shortest way.
Tween Rotate(SceneObject& target, Quaternion rotation, float duration);
Tween LocalRotate(SceneObject& target, Quaternion rotation, float duration);
/// Adds Euler angles, which may go beyond a full turn.
Tween LocalSpin(SceneObject& target, Vector3 degrees, float duration);

/// Swings out by `punch` and settles back, `vibrato` swings a second; `elasticity` is how far it swings the other way.
Tween PunchRotation(SceneObject& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

Tween AnchoredMove(RectObject& target, Vector2 position, float duration);
Tween AnchoredMove(RectObject& target, Axis axis, float position, float duration);
Tween AnchorMin(RectObject& target, Vector2 anchor, float duration);
Tween AnchorMax(RectObject& target, Vector2 anchor, float duration);

}  // namespace tween
}  // namespace engine
