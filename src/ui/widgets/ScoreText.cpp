#include "ui/widgets/ScoreText.h"

#include <algorithm>
#include <vector>

#include "engine/Input.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

/// Rows above and below the spot, and half widths to either side, tried nearest first when another text is in the way.
constexpr int MaxRowsAside = 6;
constexpr int MaxHalvesAside = 2;
/// Of the screen's height, between texts and at the screen's edges.
constexpr float Gap = 0.005f;
/// Moments of a rise at which texts must stand apart: close enough that none passes through another in between.
constexpr int MomentsPerRise = 16;
constexpr Ease RiseEase = Ease::OutQuad;

/// Where a text will be at a moment of its rise, and where the others in the air will be then.
struct Moment {
    engine::Rectangle box;
    std::vector<engine::Rectangle> taken;
};

/// How many moments, from the first, a text moved by `move` pixels stays clear of the others.
std::ptrdiff_t MomentsClear(const std::vector<Moment>& moments, Vector2 move) {
    const auto taken = std::ranges::find_if(moments, [&](const Moment& moment) {
        const engine::Rectangle box{moment.box.min + move, moment.box.max + move};
        return std::ranges::any_of(moment.taken, [&](const auto& other) { return box.Overlaps(other); });
    });
    return taken - moments.begin();
}

/// The moves of a text that rises from `start` to `end`, in pixels: by rows and half widths, nearest first and upward
/// before downward, each then into the screen from where it starts to where it ends.
std::vector<Vector2> MovesToTry(const engine::Rectangle& start, const engine::Rectangle& end, Vector2 screen,
                                float gap) {
    // The steps aside go 0, 1, -1, 2, -2 and so on.
    const auto aside = [](int step) { return static_cast<float>(step % 2 == 0 ? -step / 2 : (step + 1) / 2); };
    std::vector<Vector2> moves;
    for (int rows = 0; rows <= 2 * MaxRowsAside; ++rows) {
        for (int halves = 0; halves <= 2 * MaxHalvesAside; ++halves)
            moves.push_back({aside(halves) * start.Width() / 2, aside(rows) * (start.Height() + gap)});
    }
    std::ranges::stable_sort(moves, {}, [](Vector2 move) { return glm::length(move); });
    for (auto& move : moves) {
        const float top = std::max(start.max.y, end.max.y) + move.y;
        const float bottom = start.min.y + move.y;
        if (top > screen.y - gap) move.y -= top - (screen.y - gap);
        if (bottom < gap) move.y += gap - bottom;
        if (start.min.x + move.x < gap) move.x = gap - start.min.x;
        if (start.max.x + move.x > screen.x - gap) move.x = screen.x - gap - start.max.x;
    }
    return moves;
}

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

    rise = {0, upDistance == DefaultRise ? moveUpDistance : upDistance, 0};
    riseStart = Time::Now();
    FindRoom();
    tween::Kill(*this);
    const auto flight =
        tween::Sequence(*this)
            .SetId(*this)
            .Append(tween::LocalMove(Object(), Object().LocalPosition() + rise, animTime).SetEase(RiseEase))
            .Join(tween::Scale(Object(), scale, animTime).SetEase(RiseEase))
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

engine::Rectangle ScoreText::ScreenBoxAfter(float seconds) const {
    const auto progress = [this](double now) {
        return engine::Evaluate(RiseEase, std::clamp(static_cast<float>((now - riseStart) / animTime), 0.0f, 1.0f));
    };
    const float from = progress(Time::Now());
    const float to = progress(Time::Now() + seconds);
    const Vector3 offset = rise * (to - from);
    // It shrinks toward its origin as it rises.
    const float shrink = glm::mix(1.0f, scale, to) / glm::mix(1.0f, scale, from);
    const Vector3 shift = Object().Parent() ? Object().Parent()->Rotation() * offset : offset;
    const Vector2 origin = engine::Camera::Main().WorldToScreenPoint(Object().Position() + shift);
    const auto box = ScreenBox(offset);
    return {origin + (box.min - origin) * shrink, origin + (box.max - origin) * shrink};
}

float ScoreText::SecondsLeft() const {
    return std::max(static_cast<float>(riseStart + animTime - Time::Now()), 0.0f);
}

void ScoreText::FindRoom() {
    std::erase_if(flying, [](const Ref<ScoreText>& other) { return !other; });
    const Vector2 screen = engine::Input::ScreenSize();
    const float gap = Gap * screen.y;
    const auto start = ScreenBox();
    const auto end = ScreenBox(rise);
    // Pixels per unit of the camera's space, at the text's distance.
    const float pixelsPerUnitUp = std::max((end.min.y - start.min.y) / std::max(rise.y, 1e-4f), 1e-4f);

    // Where it and the others will be at moments of its rise, the others up to the end of theirs: one that rises fast
    // catches up with one that slows down at its top, which still shows while it fades out.
    std::vector<Moment> moments;
    const float between = animTime / MomentsPerRise;
    for (int i = 0; i <= MomentsPerRise; ++i) {
        const float after = between * static_cast<float>(i);
        auto& moment = moments.emplace_back(ScreenBoxAfter(after));
        // One that ends between the moment before and this one counts here, where it ended.
        for (const auto& other : flying) {
            if (other.Get() != this && other->SecondsLeft() > after - between)
                moment.taken.push_back(other->ScreenBoxAfter(after));
        }
    }

    // The first that keeps it clear all the way up; else the one that keeps it clear longest, so that what it meets has
    // faded most.
    const auto moves = MovesToTry(start, end, screen, gap);
    Vector2 chosen = moves.front();
    std::ptrdiff_t longest = -1;
    for (const Vector2 move : moves) {
        if (const auto clear = MomentsClear(moments, move); clear > longest) {
            longest = clear;
            chosen = move;
            if (clear == std::ssize(moments)) break;
        }
    }
    Object().SetLocalPosition(Object().LocalPosition() + Vector3(chosen / pixelsPerUnitUp, 0));
    flying.emplace_back(*this);
}
