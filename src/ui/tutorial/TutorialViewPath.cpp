/*
 * Points are turned into the overlay's local space once, in Initialize; Play puts the finger on
 * the first and leaves the endless loop to the subclass. At least one point is needed, since
 * `at(0)` throws on an empty path.
 */
#include "ui/tutorial/TutorialViewPath.h"

namespace {

/// The share of a cut's duration that the finger takes to get back.
constexpr float CutReturn = 0.01f;

}  // namespace

void TutorialViewPath::Initialize() {
    TutorialView::Initialize();
    path.clear();
    for (const auto& point : points) path.push_back(Object().ToLocalPoint(point->Position()));
}

void TutorialViewPath::Play() {
    // Ends the loops of an earlier Play, so that two never pull at the finger.
    Stop();
    TutorialView::Play();
    finger->SetLocalPosition(path.at(0));
    Follow(path);
}

void TutorialViewCut::Follow(const std::vector<Vector3>& localPath) {
    // Goes straight from the first point to the last, skipping those between. With a duration of 1
    // the way back takes 0.01 seconds.
    NewLoop()
        .Append(tween::LocalMove(*finger, localPath.back(), duration))
        .Append(tween::LocalMove(*finger, localPath.front(), duration * CutReturn));
}

void TutorialViewMove::Follow(const std::vector<Vector3>& localPath) {
    NewLoop().Append(tween::LocalPath(*finger, localPath, duration).SetEase(Ease::Linear));
}

void TutorialViewSlideHorizontal::Follow(const std::vector<Vector3>& localPath) {
    NewLoop(tween::Loop::Yoyo)
        .Append(tween::LocalMove(*finger, localPath.back(), duration).SetEase(Ease::Linear))
        .Append(tween::LocalMove(*finger, localPath.front(), duration).SetEase(Ease::Linear));
}
