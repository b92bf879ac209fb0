#include "ui/widgets/ScoreText.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

/// Rows above and below the spot, tried nearest first, when another text is in the way.
constexpr int MaxRowsAside = 4;
/// Of the screen's height, between texts and at the screen's edges.
constexpr float Gap = 0.005f;

}  // namespace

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
    FindRoom(rise);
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

engine::Rectangle ScoreText::ScreenBox(Vector3 offset) const {
    const auto& camera = engine::Camera::Main();
    const auto& rect = text->Rect();
    const auto local = rect.LocalRect();
    // The text is drawn from the left of its box, and the coin stands on the left of that.
    const float textWidth = std::min(text->PreferredLength(engine::Horizontal), local.Width());
    const Vector3 shift = Object().Parent() ? Object().Parent()->Rotation() * offset : offset;
    engine::Rectangle box{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    const auto include = [&](Vector3 world) {
        const Vector2 pixel = camera.WorldToScreenPoint(world + shift);
        box.min = glm::min(box.min, pixel);
        box.max = glm::max(box.max, pixel);
    };
    for (const float y : {local.min.y, local.max.y}) {
        include(rect.ToWorldPoint({local.min.x, y, 0}));
        include(rect.ToWorldPoint({local.min.x + textWidth, y, 0}));
    }
    if (image) {
        const auto bounds = image->WorldBounds();
        include(bounds.min);
        include(bounds.max);
    }
    return box;
}

void ScoreText::FindRoom(Vector3 rise) {
    std::erase_if(flying, [](const Ref<ScoreText>& other) { return !other; });
    const Vector2 screen = engine::Input::ScreenSize();
    const float gap = Gap * screen.y;
    const auto start = ScreenBox();
    const auto end = ScreenBox(rise);
    // Pixels per unit of the camera's space, at the text's distance.
    const float pixelsPerUnitUp = std::max((end.min.y - start.min.y) / std::max(rise.y, 1e-4f), 1e-4f);

    const auto isFree = [&](float rows) {
        auto box = start;
        box.min.y += rows * (start.Height() + gap);
        box.max.y += rows * (start.Height() + gap);
        return std::ranges::none_of(flying, [&](const Ref<ScoreText>& other) {
            return other.Get() != this && box.Overlaps(other->ScreenBox());
        });
    };
    float rows = 0;
    for (int aside = 1; aside <= MaxRowsAside && !isFree(rows); ++aside) {
        if (isFree(static_cast<float>(aside))) {
            rows = static_cast<float>(aside);
        } else if (isFree(static_cast<float>(-aside))) {
            rows = static_cast<float>(-aside);
        }
    }

    // Then into the screen, from where it starts to where it ends.
    Vector2 move{0, rows * (start.Height() + gap)};
    const float top = std::max(start.max.y, end.max.y) + move.y;
    const float bottom = start.min.y + move.y;
    if (top > screen.y - gap) move.y -= top - (screen.y - gap);
    if (bottom + move.y < gap) move.y += gap - (bottom + move.y);
    if (start.min.x < gap) move.x = gap - start.min.x;
    if (start.max.x > screen.x - gap) move.x = screen.x - gap - start.max.x;
    Object().SetLocalPosition(Object().LocalPosition() + Vector3(move / pixelsPerUnitUp, 0));
    flying.emplace_back(*this);
}
