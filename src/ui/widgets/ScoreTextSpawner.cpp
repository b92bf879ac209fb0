/*
 * Each call makes a new text from the world or the UI prefab at the given point and starts it at
 * once. The returned reference is to an object that destroys itself, so it must not be kept past
 * the animation.
 */
#include "ui/widgets/ScoreTextSpawner.h"

namespace {

ScoreText& Spawn(const Prefab<ScoreText>& prefab, Vector3 position) {
    return prefab.Instantiate({position, engine::NoRotation});
}

}  // namespace

ScoreText& ScoreTextSpawner::ShowWorldText(Vector3 worldPosition, const std::string& value, float upDistance) const {
    auto& text = Spawn(scoreTextWorldPrefab, worldPosition);
    text.SetTextAndPlay(worldPosition, value, upDistance);
    return text;
}

// A color and a rise can't be given together, since the SetTextAndPlay that takes a color has no
// distance.
ScoreText& ScoreTextSpawner::ShowWorldText(Vector3 worldPosition, Color color, const std::string& value) const {
    auto& text = Spawn(scoreTextWorldPrefab, worldPosition);
    text.SetTextAndPlay(worldPosition, color, value);
    return text;
}

ScoreText& ScoreTextSpawner::ShowUIText(Vector3 screenPosition, Color color, const std::string& value) const {
    auto& text = Spawn(scoreTextUIPrefab, screenPosition);
    text.SetTextAndPlay(screenPosition, color, value);
    return text;
}
