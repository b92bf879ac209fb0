// The tweens of a scene object's transform and of a rectangle's anchors.
#include <algorithm>

#include "engine/scene/RectObject.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

/// The setter of a whole vector. Deducing it from the overloaded name is more than the standard promises.
constexpr void (SceneObject::*SetLocalScale)(Vector3) = &SceneObject::SetLocalScale;

template <class Target, class T, class Result>
Tween Property(Target& target, T (Target::*get)() const, Result (Target::*set)(T), T end, float duration) {
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
        duration);
}

template <class Target, class T, class Result>
Tween OneAxis(Target& target, T (Target::*get)() const, Result (Target::*set)(T), Axis axis, float end,
              float duration) {
    const auto setAxis = [&target, get, set, axis](float value) {
        T vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return To(
        target, [&target, get, axis] { return (target.*get)()[axis]; }, setAxis, end, duration);
}

Tween Turn(SceneObject& target, Quaternion (SceneObject::*get)() const, void (SceneObject::*set)(Quaternion),
           Quaternion end, float duration) {
    return Make(target, duration, [&target, get, set, end]() -> Apply {
        return [&target, set, end, start = (target.*get)()](float t) {
            (target.*set)(t == 1 ? end : glm::normalize(glm::slerp(start, end, t)));
        };
    });
}

/// A swing that dies away: 0 at both ends, about 1 at its first peak.
float Swing(float t, float duration, int vibrato, float elasticity) {
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * duration));
    const float offset = std::sin(t * swings * Pi) * (1 - t) / (1 - 0.5f / swings);
    return offset < 0 ? offset * elasticity : offset;
}

/// A Catmull-Rom curve through `points`, cut into short straight pieces so that it can be walked evenly.
class EvenPath {
public:
    explicit EvenPath(const std::vector<Vector3>& points) : corners{points.front()}, distances{0} {
        constexpr int PiecesPerSpan = 12;
        const int last = static_cast<int>(points.size()) - 1;
        for (int span = 0; span < last; ++span) {
            const Vector3 a = points[std::max(span - 1, 0)], b = points[span];
            const Vector3 c = points[span + 1], d = points[std::min(span + 2, last)];
            for (int piece = 1; piece <= PiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / PiecesPerSpan;
                Add(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
            }
        }
    }

    Vector3 At(float share) const {
        const float distance = Clamp01(share) * distances.back();
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == distances.size()) return corners.back();
        return Lerp(corners[next - 1], corners[next],
                    (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    }

private:
    void Add(Vector3 corner) {
        distances.push_back(distances.back() + glm::distance(corners.back(), corner));
        corners.push_back(corner);
    }

    std::vector<Vector3> corners;
    std::vector<float> distances;
};

}  // namespace

Tween Move(SceneObject& target, Vector3 position, float duration) {
    return Property(target, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween Move(SceneObject& target, Axis axis, float position, float duration) {
    return OneAxis(target, &SceneObject::Position, &SceneObject::SetPosition, axis, position, duration);
}

Tween LocalMove(SceneObject& target, Vector3 position, float duration) {
    return Property(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

Tween LocalMove(SceneObject& target, Axis axis, float position, float duration) {
    return OneAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, position, duration);
}

Tween LocalPath(SceneObject& target, std::vector<Vector3> points, float duration) {
    return Make(target, duration, [&target, points = std::move(points)]() mutable -> Apply {
        if (points.empty() || points.front() != target.LocalPosition())
            points.insert(points.begin(), target.LocalPosition());
        return [&target, path = EvenPath(points)](float t) { target.SetLocalPosition(path.At(t)); };
    });
}

Tween Scale(SceneObject& target, Vector3 scale, float duration) {
    return Property(target, &SceneObject::LocalScale, SetLocalScale, scale, duration);
}

Tween Scale(SceneObject& target, float scale, float duration) {
    return Scale(target, Vector3(scale), duration);
}

Tween Scale(SceneObject& target, Axis axis, float scale, float duration) {
    return OneAxis(target, &SceneObject::LocalScale, SetLocalScale, axis, scale, duration);
}

Tween Rotate(SceneObject& target, Quaternion rotation, float duration) {
    return Turn(target, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, duration);
}

Tween LocalRotate(SceneObject& target, Quaternion rotation, float duration) {
    return Turn(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, duration);
}

Tween LocalSpin(SceneObject& target, Vector3 degrees, float duration) {
    return Make(target, duration, [&target, degrees]() -> Apply {
        return [&target, degrees, start = target.LocalEuler()](float t) { target.SetLocalEuler(start + degrees * t); };
    });
}

Tween PunchRotation(SceneObject& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    const auto begin = [=, &target]() -> Apply {
        return [=, &target, start = target.LocalRotation()](float t) {
            target.SetLocalRotation(start * FromEuler(punch * Swing(t, duration, vibrato, elasticity)));
        };
    };
    return Make(target, duration, begin).SetEase(Ease::Linear);
}

Tween PunchScale(SceneObject& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    const auto begin = [=, &target]() -> Apply {
        return [=, &target, start = target.LocalScale()](float t) {
            target.SetLocalScale(start + punch * Swing(t, duration, vibrato, elasticity));
        };
    };
    return Make(target, duration, begin).SetEase(Ease::Linear);
}

Tween AnchoredMove(RectObject& target, Vector2 position, float duration) {
    return Property(target, &RectObject::AnchoredPosition, &RectObject::SetAnchoredPosition, position, duration);
}

Tween AnchoredMove(RectObject& target, Axis axis, float position, float duration) {
    return OneAxis(target, &RectObject::AnchoredPosition, &RectObject::SetAnchoredPosition, axis, position, duration);
}

Tween AnchorMin(RectObject& target, Vector2 anchor, float duration) {
    return Property(target, &RectObject::AnchorMin, &RectObject::SetAnchorMin, anchor, duration);
}

Tween AnchorMax(RectObject& target, Vector2 anchor, float duration) {
    return Property(target, &RectObject::AnchorMax, &RectObject::SetAnchorMax, anchor, duration);
}

}  // namespace engine::tween
