/*
 * Rewrites the keys of a ribbon's gradient, at once or step by step, and mixes gradients. The
 * public setters pack their request into a Change and pass it to Start, which refuses it, applies
 * it or launches Animate; both ways of applying end in Apply, which does the arithmetic.
 * RunningAnimations is the shared state that lets a new animation or a stop request find the one
 * in progress. Lerp is separate and samples both gradients at their key times.
 */
#include "foundation/drawing/GradientTools.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/render/TrailRenderer.h"

namespace GradientTools {
namespace {

using engine::Gradient;
using engine::RibbonRenderer;

/// What a change does to a gradient.
struct Change {
    // Keep leaves the alpha keys alone, as SetColor needs; ThreePoint requires exactly three of
    // them.
    enum class AlphaForm { Keep, AllKeys, ThreePoint };

    AlphaForm alphaForm = AlphaForm::Keep;
    float alpha = 0;
    // Empty when the colour keys are to stay as they are.
    std::optional<Color> color;

    bool CanChange(const Gradient& gradient) const {
        return alphaForm != AlphaForm::ThreePoint || gradient.alphaKeys.size() == 3;
    }
};

/// At the share p of the way, and the target itself from p = 1 on.
template <class T>
T Toward(T start, T target, float p) {
    // Returning the target itself avoids a rounding error in the final value.
    return p >= 1 ? target : start + (target - start) * p;
}

/// Writes into `gradient` the keys of `start` moved the share p of the way to the change's target.
void Apply(Gradient& gradient, const Gradient& start, const Change& change, float p) {
    // Both gradients must have equally many keys, since start is read at the indices of gradient.
    // The callers ensure this by copying one from the other.
    auto& alphaKeys = gradient.alphaKeys;
    if (change.alphaForm == Change::AlphaForm::AllKeys) {
        for (std::size_t i = 0; i < alphaKeys.size(); ++i) {
            alphaKeys[i].alpha = Toward(start.alphaKeys[i].alpha, change.alpha, p);
        }
    } else if (change.alphaForm == Change::AlphaForm::ThreePoint) {
        // The outer keys drop to 0 on the first step and do not fade. The fixed indices rely on
        // CanChange having been asked first.
        alphaKeys[0].alpha = 0;
        alphaKeys[1].alpha = Toward(start.alphaKeys[1].alpha, change.alpha, p);
        alphaKeys[2].alpha = 0;
    }

    if (!change.color) return;
    for (std::size_t i = 0; i < gradient.colorKeys.size(); ++i) {
        gradient.colorKeys[i].color = Toward(start.colorKeys[i].color, *change.color, p);
    }
}

/// By the renderer's instance id, which is never reused, so an entry cannot outlive its renderer's identity.
std::unordered_map<std::int64_t, engine::RoutineHandle>& RunningAnimations() {
    static std::unordered_map<std::int64_t, engine::RoutineHandle> running;
    return running;
}

// The gradient is read once, at the start, and written whole on every step.
engine::Routine Animate(Ref<RibbonRenderer> renderer, Change change, float time) {
    // Kept apart because the renderer may be gone when the entry is erased.
    const auto id = renderer->InstanceId();
    const Gradient start = renderer->colorGradient;
    Gradient gradient = start;
    float elapsed = 0;
    // Ends after the step that takes elapsed past time, so the target is reached: with time 1 and
    // frames of 0.4, p is 0.4, 0.8 and then 1, and an alpha going from 1 to 0 becomes 0.6, 0.2 and
    // 0. The renderer is tested again after each wait, as it can be destroyed between frames.
    while (elapsed <= time && renderer) {
        elapsed += Time::Delta();
        Apply(gradient, start, change, engine::Clamp01(elapsed / time));
        renderer->colorGradient = gradient;
        co_await engine::NextFrame();
    }
    RunningAnimations().erase(id);
}

void ApplyNow(RibbonRenderer& renderer, const Change& change) {
    // Gives Apply a start with matching keys. At p = 1 the old values do not affect the result.
    const Gradient start = renderer.colorGradient;
    Apply(renderer.colorGradient, start, change, 1);
}

void Start(RibbonRenderer& renderer, Component& runner, const Change& change, float time) {
    // A refused change also leaves a running animation alone.
    if (!change.CanChange(renderer.colorGradient)) return;

    if (time == 0) {
        ApplyNow(renderer, change);
    } else if (time > 0) {
        auto& running = RunningAnimations();
        // Two routines would overwrite each other's gradient every frame. The new one starts from
        // wherever the old one stopped, so a SetColor during an alpha fade leaves the alpha
        // partway.
        if (const auto found = running.find(renderer.InstanceId()); found != running.end()) found->second.Stop();
        running[renderer.InstanceId()] = runner.StartRoutine(Animate(renderer, change, time));
    }
}

Gradient Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
    std::vector<float> times;
    const auto collect = [&times](const auto& keys) {
        for (const auto& key : keys) {
            // Times are compared exactly, so nearly equal ones each get a key.
            if (std::ranges::find(times, key.time) == times.end()) times.push_back(key.time);
        }
    };
    if (!noColor) {
        collect(a.colorKeys);
        collect(b.colorKeys);
    }
    if (!noAlpha) {
        collect(a.alphaKeys);
        collect(b.alphaKeys);
    }

    Gradient mixed;
    for (const float time : times) {
        // Each time gets a colour key and an alpha key, whatever the flags say: they choose the
        // sampled times, not what is mixed. If an alpha peak lies at 0.3 and the colour keys at 0
        // and 1, noAlpha samples 0 and 1 and the peak is lost.
        const auto color = engine::Lerp(a.Evaluate(time), b.Evaluate(time), t);
        mixed.colorKeys.push_back({color, time});
        mixed.alphaKeys.push_back({color.a, time});
    }
    return mixed;
}

}  // namespace

void SetAlphaForAllKeys(RibbonRenderer& renderer, Component& runner, float alpha, float time) {
    Start(renderer, runner, {.alphaForm = Change::AlphaForm::AllKeys, .alpha = alpha}, time);
}

void SetAlpha(RibbonRenderer& renderer, Component& runner, float alpha, float time) {
    Start(renderer, runner, {.alphaForm = Change::AlphaForm::ThreePoint, .alpha = alpha}, time);
}

void SetAlpha(engine::TrailRenderer& trail, float alpha) {
    const Change change{.alphaForm = Change::AlphaForm::ThreePoint, .alpha = alpha};
    if (change.CanChange(trail.colorGradient)) ApplyNow(trail, change);
}

void SetColor(RibbonRenderer& renderer, Component& runner, Color color, float time) {
    Start(renderer, runner, {.color = color}, time);
}

void SetColorAndAlpha(RibbonRenderer& renderer, Component& runner, Color color, float alpha, float time) {
    Start(renderer, runner, {.alphaForm = Change::AlphaForm::ThreePoint, .alpha = alpha, .color = color}, time);
}

// A routine's handle stops it on whichever runner it runs.
void StopAllColorAlphaCoroutines(RibbonRenderer& renderer, Component& /*runner*/) {
    auto& running = RunningAnimations();
    const auto found = running.find(renderer.InstanceId());
    if (found == running.end()) return;
    found->second.Stop();
    running.erase(found);
}

void Make3PointSolidColorStartEndFade(Gradient& g, Color color, float extremeAlphaPos01) {
    g.colorKeys = {{color, 0}, {color, 1}};
    // Each key is an alpha and its time: a position of 0.2 gives 0 at 0, 1 at 0.2 and 0 at 1.
    // Three keys are what the ThreePoint changes require, so SetAlpha works on the result.
    g.alphaKeys = {{0, 0}, {1, extremeAlphaPos01}, {0, 1}};
}

Gradient Lerp(const Gradient& a, const Gradient& b, float t) {
    return Lerp(a, b, t, false, false);
}

Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t) {
    return Lerp(a, b, t, true, false);
}

Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t) {
    return Lerp(a, b, t, false, true);
}

}  // namespace GradientTools
