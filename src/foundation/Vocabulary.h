// The engine's everyday names, which the game's rules use without the engine:: in front.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class CanvasGroup;
class Fields;
class Image;
class Label;
class MeshRenderer;
class ParticleSystem;
class ScrollView;
class SpriteRenderer;
}  // namespace engine

using engine::Color;
using engine::Component;
using engine::Ease;
using engine::Event;
using engine::Prefab;
using engine::Quaternion;
using engine::RectObject;
using engine::Ref;
using engine::SceneObject;
using engine::Time;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

namespace tween = engine::tween;

/// Something to run later; it may be empty.
using Callback = std::function<void()>;

/// Runs a callback that may be empty.
inline void RunIfSet(const Callback& callback) {
    if (callback) callback();
}
