/*
 * Two endless loops of the same length, twice `duration`, run side by side: the finger goes down
 * and up, while the circle waits out the way down and flashes during the rise. Changing the length
 * of one alone makes them drift apart.
 */
#include "ui/tutorial/TutorialViewTap.h"

namespace {

constexpr Vector2 Raised{10, 10};
constexpr Vector2 Touching{0, 0};

}  // namespace

void TutorialViewTap::Play() {
    Stop();
    TutorialView::Play();
    // The same pose in which the finger's loop ends, so its restart shows no jump.
    finger->SetAnchoredPosition(Raised).SetLocalScale(1);
    clickSplash->SetLocalScale(0);

    NewLoop()
        .Append(tween::AnchoredMove(*finger, Touching, duration).SetEase(Ease::Linear))
        .Join(tween::Scale(*finger, fingerScaleMultiplier, duration).SetEase(Ease::Linear))
        .Append(tween::AnchoredMove(*finger, Raised, duration).SetEase(Ease::Linear))
        .Join(tween::Scale(*finger, 1.0f, duration).SetEase(Ease::Linear));
    NewLoop()
        .AppendInterval(duration)
        .Append(tween::Scale(*clickSplash, circleScaleMultiplier, duration / 2))
        .Append(tween::Scale(*clickSplash, 0.0f, duration / 2));
}
