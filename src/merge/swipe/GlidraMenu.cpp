/*
 * Moves between pages by a small state machine that runs each frame. A drag puts it in movingRect,
 * where the scroll view moves the pages and the strip follows; releasing it leads to snaping, and
 * a header click to movingHeader. In both of these Glide eases pages and strip toward the target
 * that HeadFor has set, then frees the state and raises OnMenuChanged. Setting a page without
 * animation skips the glide and raises no event.
 */
#include "merge/swipe/GlidraMenu.h"

#include <cmath>

#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollView.h"
#include "merge/swipe/GlidraMenuHeader.h"
#include "merge/swipe/Utilities.h"
#include "ui/buttons/HyperCasualButton.h"

namespace Tavrono {
namespace {

/// Pixels of a drag's last movement.
constexpr float Flick = 5;
constexpr float FastFlick = 200;

/// The strip is quicker while the pages are dragged.
constexpr float DraggedHeaderHaste = 1.5f;
constexpr float SquaredSizeTolerance = 1e-10f;

constexpr float Hundredths = 100;
constexpr float Thousandths = 1000;

/// Halves go to the even neighbour.
int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// In thousandths, 0.4996 and 0.5004 both round to 500 and count as equal.
bool RoundAlike(float a, float b, float parts) {
    return Nearest(a * parts) == Nearest(b * parts);
}

}  // namespace

void GlidraMenu::OnWake() {
    // A menu in a closed window starts only when that opens, and is asked for its page before.
    if (!menus.empty()) currentMenu = menus[IndexOf(defaultMenuIndex + 1)];
}

void GlidraMenu::OnStart() {
    if (headersMask) headersMask->SetEnabled(true);
    if (menusMask) menusMask->SetEnabled(true);
    BindHeaders();
    ExpandMenus();
    ExpandHeaders();
    SetCurrentMenu(defaultMenuIndex + 1);
}

void GlidraMenu::BindHeaders() {
    for (int number = 1; number <= Count(); ++number) {
        auto& click = menus[number - 1].header->button->onClicked;
        // Binding again must not make one click count twice.
        click.RemoveAll(*this);
        click.Add(*this, [this, number] { HeaderClickHandler(number); });
    }
}

void GlidraMenu::OnUpdate() {
    if (stopMovement) return;

    if (engine::SquaredLength(menusRect->Size() - cachedMenusRectSize) > SquaredSizeTolerance) {
        // The page is read before the pages are resized and set again afterwards. This also ends a
        // drag's or glide's state, as SetCurrentMenu frees it.
        const int number = GetCurrentMenuNumber();
        ExpandMenus();
        SetCurrentMenu(number);
    } else if (currentState == State::movingRect) {
        if (headersEnabled) {
            MoveHeader(HeaderTargetAt(ScrollRectNormalizedPosition()), DraggedHeaderHaste * headerSmoothness);
        }
    } else if (currentState != State::free) {
        Glide();
    }
}

// Each frame covers a share of what remains: at 0.1, a way of 1 shrinks to 0.9, then 0.81. It
// would hardly ever end exactly, so rounded values decide when it is over, and the last step lands
// on the target.
void GlidraMenu::Glide() {
    const float position = engine::Lerp(ScrollRectNormalizedPosition(), targetScrollRectNormPos, menusSmoothness);
    SetScrollRectNormalizedPosition(position);

    const bool isSnapping = currentState == State::snaping;
    // When snapping, the strip follows the pages as they move; after a header click it heads
    // straight for its final place.
    const float headerTarget = isSnapping ? HeaderTargetAt(position) : headerTargetXPos;
    if (headersEnabled) MoveHeader(headerTarget, headerSmoothness);

    // A disabled or frozen strip never reaches its target, so the glide must not wait for it.
    const bool doesStripMove = headersEnabled && !freezeHeaders;
    if (doesStripMove && !RoundAlike(HeaderPivot(), headerTarget, isSnapping ? Hundredths : Thousandths)) return;
    if (!RoundAlike(position, targetScrollRectNormPos, Thousandths)) return;

    SetScrollRectNormalizedPosition(targetScrollRectNormPos);
    if (doesStripMove) MoveHeader(isSnapping ? HeaderTargetAt(targetScrollRectNormPos) : headerTargetXPos);
    // Freed before the event, so a move that a listener starts is not overwritten.
    currentState = State::free;
    OnMenuChanged.Raise(GetCurrentMenuNumber());
}

float GlidraMenu::ScrollRectNormalizedPosition() const {
    // The vertical scroll view counts from the opposite end. Reading and writing both flip it,
    // which keeps 0 as the first page.
    return IsHorizontal() ? menusScrollRect->HorizontalNormalizedPosition()
                          : 1 - menusScrollRect->VerticalNormalizedPosition();
}

void GlidraMenu::SetScrollRectNormalizedPosition(float position) {
    if (IsHorizontal()) {
        menusScrollRect->SetHorizontalNormalizedPosition(position);
    } else {
        menusScrollRect->SetVerticalNormalizedPosition(1 - position);
    }
}

float GlidraMenu::ScreenStep() const {
    // Four pages lie 1/3 apart. A single page gets a step of 1 instead of a division by zero.
    return 1 / static_cast<float>(std::max(Count() - 1, 1));
}

int GlidraMenu::IndexOf(int number) const {
    // Of five pages, number 0 gives index 0 and number 9 gives index 4. Without pages the result
    // is still 0, so callers check for that before using it on the list.
    return std::max(std::min(number, Count()) - 1, 0);
}

int GlidraMenu::NearestIndex(float position) const {
    // With five pages the step is 0.25, so position 0.6 is 2.4 steps along and gives index 2.
    return IndexOf(Nearest(position / ScreenStep()) + 1);
}

int GlidraMenu::GetCurrentMenuNumber() const {
    return NearestIndex(ScrollRectNormalizedPosition()) + 1;
}

void GlidraMenu::HeadFor(int index, State state) {
    // The index must exist: at() throws before the target or the state has changed.
    currentMenu = menus.at(index);
    targetScrollRectNormPos = static_cast<float>(index) * ScreenStep();
    currentState = state;
}

void GlidraMenu::SetCurrentMenu(int number) {
    if (menus.empty()) return;

    HeadFor(IndexOf(number), State::free);
    SetScrollRectNormalizedPosition(targetScrollRectNormPos);
    if (headersEnabled) MoveHeader(HeaderTargetAt(targetScrollRectNormPos));
}

void GlidraMenu::SetCurrentMenuAnimated(int number) {
    HeadFor(IndexOf(number), State::snaping);
}

void GlidraMenu::HeaderClickHandler(int number) {
    // A click on the current page's header starts no movement, but both events are still raised.
    if (menus.at(number - 1) != currentMenu) {
        HeadFor(number - 1, State::movingHeader);
        headerTargetXPos = std::nearbyint(HeaderTargetAt(targetScrollRectNormPos) * Thousandths) / Thousandths;
    }
    OnHeaderClick.Raise();
    OnMenuStartedChanging.Raise(number);
}

void GlidraMenu::OnBeginDrag(const engine::PointerEvent& event) {
    if (stopMovement) return;

    savedHorizontalNormalizedPosition = ScrollRectNormalizedPosition();
    // Keeps Glide from pulling the pages against the finger.
    currentState = State::movingRect;
    menusScrollRect->OnBeginDrag(event);
}

void GlidraMenu::OnDrag(const engine::PointerEvent& event) {
    if (!stopMovement) menusScrollRect->OnDrag(event);
}

void GlidraMenu::OnEndDrag(const engine::PointerEvent& event) {
    if (stopMovement) return;

    // Pulled beyond an end, the scroll view springs back by itself.
    const float position = ScrollRectNormalizedPosition();
    // In the other cases the state stays movingRect, so the strip keeps following while the pages
    // spring back.
    if (position >= 0 && position <= 1 && Count() >= 2) HeadFor(IndexAfterDrag(event.delta), State::snaping);
    menusScrollRect->OnEndDrag(event);
    OnDragEnd.Raise();
    OnMenuStartedChanging.Raise(NearestIndex(targetScrollRectNormPos) + 1);
}

int GlidraMenu::IndexAfterDrag(Vector2 lastMovement) const {
    // Positive means toward the last page: the pages go along with the finger, so a movement to
    // the left brings up the next one.
    const float towardEnd = IsHorizontal() ? -lastMovement.x : lastMovement.y;
    const float along = std::abs(towardEnd);
    const float across = std::abs(IsHorizontal() ? lastMovement.y : lastMovement.x);
    if (along <= Flick || along <= across || along == FastFlick) return NearestIndex(ScrollRectNormalizedPosition());

    const float pages = std::copysign(along > FastFlick ? 2.0f : 1.0f, towardEnd);
    // Counted from where the drag began, not from where it ended. With five pages and a start at
    // 0.5, a last movement of 30 along the scroll gives 0.75, index 3, and one of 250 gives 1,
    // index 4.
    return NearestIndex(savedHorizontalNormalizedPosition + pages * ScreenStep());
}

float GlidraMenu::HeaderTargetAt(float position) const {
    // Half of one header's share of the strip. With four pages it is 0.125, so the pivot runs
    // between 0.125 and 0.875, the middles of the outer headers.
    const float headerStep = 0.5f / static_cast<float>(std::max(Count(), 1));
    return Utilities::Denormalize(position, 1 - headerStep, headerStep);
}

float GlidraMenu::HeaderPivot() const {
    return IsStripHorizontal() ? headersRect->Pivot().x : 1 - headersRect->Pivot().y;
}

void GlidraMenu::SetHeaderPivot(float pivot) {
    const auto old = headersRect->Pivot();
    headersRect->SetPivot(IsStripHorizontal() ? Vector2(pivot, old.y) : Vector2(old.x, 1 - pivot));
}

void GlidraMenu::MoveHeader(float target, float smoothness) {
    // Freezing holds just the strip's place; the headers still fade with the scroll position.
    if (!freezeHeaders) SetHeaderPivot(engine::Lerp(HeaderPivot(), target, smoothness));
    if (!fadeHeaders) return;

    for (int number = 1; number <= Count(); ++number) {
        menus[number - 1].header->ChangeAlphaWithScrollRect(ScrollRectNormalizedPosition(), number, Count(),
                                                            visibleHeaders);
    }
}

void GlidraMenu::MoveHeader(float target) {
    if (!freezeHeaders) SetHeaderPivot(target);
    if (fadeHeaders) FadeHeadersNow();
}

void GlidraMenu::FadeHeadersNow() {
    for (int number = 1; number <= Count(); ++number) {
        menus[number - 1].header->ChangeAlphaWithScrollRectNow(ScrollRectNormalizedPosition(), number, Count(),
                                                               visibleHeaders);
    }
}

}  // namespace Tavrono
