/*
 * Each late frame takes one step toward the current goal, measured in canvas units, and swaps the
 * goal on arrival. SetTargets restarts the trip at the first target.
 */
#include "ui/tutorial/TutorialViewMerge.h"

#include "ui/windows/UI.h"

void TutorialViewMerge::SetTargets(Ref<SceneObject> newFrom, Ref<SceneObject> newTo) {
    from = newFrom;
    to = newTo;
    isMovingForward = true;
    if (from) SetPosition(from->Position());
}

void TutorialViewMerge::SetPosition(Vector3 worldPosition) {
    finger->SetAnchoredPosition(GetCanvasPoint(worldPosition));
}

Vector2 TutorialViewMerge::GetCanvasPoint(Vector3 worldPoint) const {
    return UI::Instance->CanvasPointOf(worldPoint);
}

void TutorialViewMerge::OnLateUpdate() {
    if (!IsPlaying()) return;

    if (from && to) {
        MoveFinger();
    } else if (!IsHidden()) {
        Hide();
    }
}

void TutorialViewMerge::MoveFinger() {
    const Vector2 way = GetCanvasPoint((isMovingForward ? to : from)->Position()) - GetCanvasPoint(finger->Position());
    // Both sides are squared, so the default of 25 means within 5 canvas units of the goal.
    const bool hasArrived = engine::SquaredLength(way) < changeDirectionMinDistance;
    const Vector3 apart = to->Position() - from->Position();
    // Height is left out of the distance between the targets. The finger rests only once it has
    // arrived, so a trip under way is finished first.
    if (hasArrived && engine::SquaredLength(Vector2(apart.x, apart.z)) < pauseMinDistance) return;

    // A step past the goal would swing around it for ever on slow frames.
    const float step = std::min(speed * Time::Delta(), glm::length(way));
    finger->SetAnchoredPosition(finger->AnchoredPosition() + engine::Normalized(way) * step);
    // The turn comes after the step, so it takes effect in the next frame.
    if (hasArrived) isMovingForward = !isMovingForward;
}
