#include "ui/widgets/ScoreText.h"

#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void ScoreText::Initialize() {
    Object().SetActive(true);
    Object().SetParent(&engine::Camera::Main().Object(), false);
}

void ScoreText::SetTextAndPlay(Vector3 position, const std::string& value, float upDistance) {
    text->SetText(value);
    PlayLocal(position, upDistance);
}

void ScoreText::SetTextAndPlay(Vector3 position, Color color, const std::string& value) {
    text->SetColor(color);
    SetTextAndPlay(position, value);
}

void ScoreText::PlayLocal(Vector3 position, float upDistance) {
    Initialize();
    Object().SetPosition(position);
    FaceCamera();

    const Vector3 rise{0, upDistance == DefaultRise ? moveUpDistance : upDistance, 0};
    tween::Kill(*this);
    const auto flight = tween::Sequence(*this)
                            .SetId(*this)
                            .Append(tween::LocalMove(Object(), Object().LocalPosition() + rise, animTime))
                            .Join(tween::Scale(Object(), scale, animTime))
                            .Join(tween::Fade(*text, 0, animTime).SetEase(fadeEase))
                            .OnComplete([this] { Object().Destroy(); });
    if (image) flight.Join(tween::Fade(*image, 0, animTime).SetEase(fadeEase));
}

void ScoreText::FaceCamera() {
    // A label reads from behind, so it looks away from the camera; it never turns sideways.
    Vector3 away = Object().Position() - engine::Camera::Main().Object().Position();
    away.x = 0;
    Object().SetRotation(engine::LookRotation(away));
}
