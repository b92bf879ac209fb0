// Raises the floating reward texts.
#pragma once

#include <string>

#include "ui/widgets/ScoreText.h"

class ScoreTextSpawner : public Component {
public:
    // Empty until a spawner wakes; one that wakes later takes the place of the one before.
    static inline Ref<ScoreTextSpawner> Instance;

    Prefab<ScoreText> scoreTextWorldPrefab;
    Prefab<ScoreText> scoreTextUIPrefab;

    // Without upDistance the text gets DefaultRise, the value that makes it use its prefab's own
    // moveUpDistance.
    ScoreText& ShowWorldText(Vector3 worldPosition, const std::string& value,
                             float upDistance = ScoreText::DefaultRise) const;
    ScoreText& ShowWorldText(Vector3 worldPosition, Color color, const std::string& value) const;
    ScoreText& ShowUIText(Vector3 screenPosition, Color color, const std::string& value) const;

private:
    void OnWake() override { Instance = *this; }
};
