// A floating reward text: it rides on the camera, rises, fades, and destroys itself.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class ScoreText : public Component {
public:
    /// The rise that stands for moveUpDistance.
    static constexpr float DefaultRise = -5;

    Ref<engine::Label> text;
    /// World units.
    float moveUpDistance = 2;
    float animTime = 0.5f;
    /// At the end.
    float scale = 0.5f;
    Ease fadeEase = Ease::OutQuad;
    /// Optional.
    Ref<engine::SpriteRenderer> image;

    /// Activates it and hangs it on the main camera.
    void Initialize();
    void SetTextAndPlay(Vector3 position, const std::string& value, float upDistance = DefaultRise);
    void SetTextAndPlay(Vector3 position, Color color, const std::string& value);
    void PlayLocal(Vector3 position, float upDistance = DefaultRise);
    /// Where its text and coin lie on the screen, in pixels, moved by an offset in its camera's space.
    engine::Rectangle ScreenBox(Vector3 offset = {}) const;

private:
    void OnUpdate() override { FaceCamera(); }
    void FaceCamera();
    /// Moves it, before it rises, off the texts that are still in the air, all the way up and theirs, and into the
    /// screen, start and end.
    void FindRoom();
    /// Where it will be on the screen `seconds` later, on its way up.
    engine::Rectangle ScreenBoxAfter(float seconds) const;
    /// Of its rise.
    float SecondsLeft() const;

    /// Those in the air, of every game; the gone ones are dropped as it goes.
    static inline std::vector<Ref<ScoreText>> flying;

    /// In its camera's space, and the game time at which it began.
    Vector3 rise{};
    double riseStart = 0;
};
