// A row or column of pages that the player swipes through, with a strip of header buttons that follows the scroll.
// Pages have indices from 0 and numbers from 1. The scroll position runs from 0, the first page, to 1, the last.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/PointerHandler.h"
#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace engine {
class RectMask;
}

namespace Tavrono {

/// It takes the drags in place of its scroll view, so it goes on the same object, before it.
class GlidraMenu : public Component, public engine::PointerHandler {
public:
    enum class State { snaping = 0, movingHeader = 1, movingRect = 2, free = 3 };
    enum class HeaderPositions { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    enum class MenusOrientations { Horizontal = 0, Vertical = 1 };

    struct Menu {
        Ref<RectObject> menu;
        Ref<GlidraMenuHeader> header;

        bool operator==(const Menu&) const = default;
    };

    /// Both are optional.
    Ref<engine::RectMask> headersMask;
    Ref<engine::RectMask> menusMask;
    std::vector<Menu> menus;
    /// The share of the way that is covered in each frame.
    float headerSmoothness = 0.1f;
    float menusSmoothness = 0.1f;
    /// On each side of the current one, when headers fade.
    int visibleHeaders = 1;
    int defaultMenuIndex = 0;

    Event<> OnHeaderClick;
    Event<> OnDragEnd;
    /// These two carry a page number: the one headed for, and the one reached.
    Event<int> OnMenuStartedChanging;
    Event<int> OnMenuChanged;

    void InitializeEditor(RectObject& headers, engine::ScrollView& scrollRect, RectObject& viewport);
    /// Appends an empty page under a plain header.
    Menu AddMenu(const std::string& title);

    const Menu& CurrentMenu() const { return currentMenu; }
    State CurrentState() const { return currentState; }
    engine::ScrollView& MenusScrollRect() const { return *menusScrollRect; }
    /// Of the page nearest to the scroll position.
    int GetCurrentMenuNumber() const;
    float ScrollRectNormalizedPosition() const;
    void SetScrollRectNormalizedPosition(float position);

    void SetCurrentMenu(int number);
    void SetCurrentMenuAnimated(int number);
    void HeaderClickHandler(int number);
    /// The target is the strip's pivot.
    void MoveHeader(float target, float smoothness);
    void MoveHeader(float target);

    void ExpandMenus();
    void ExpandHeaders();

    // Settings, each of which takes effect at once. They need the rectangles of InitializeEditor.

    bool HeadersEnabled() const { return headersEnabled; }
    void SetHeadersEnabled(bool enabled);
    float HeaderWidth() const { return headerWidth; }
    void SetHeaderWidth(float width);
    float HeadersHeight() const { return headerHeight; }
    void SetHeadersHeight(float height);
    HeaderPositions HeaderPosition() const { return headerPosition; }
    void SetHeaderPosition(HeaderPositions position);
    MenusOrientations MenusOrientation() const { return menusOrientation; }
    void SetMenusOrientation(MenusOrientations orientation);
    bool FadeHeaders() const { return fadeHeaders; }
    void SetFadeHeaders(bool fade);
    bool FreezeHeaders() const { return freezeHeaders; }
    void SetFreezeHeaders(bool freeze);
    bool StopMovement() const { return stopMovement; }
    void SetStopMovement(bool stop);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    int Count() const { return static_cast<int>(menus.size()); }
    bool IsHorizontal() const { return menusOrientation == MenusOrientations::Horizontal; }
    bool IsStripHorizontal() const;
    /// The scroll distance of one page.
    float ScreenStep() const;
    /// Both give the first or the last page for what lies beyond them.
    int IndexOf(int number) const;
    int NearestIndex(float position) const;
    int IndexAfterDrag(Vector2 lastMovement) const;
    void HeadFor(int index, State state);
    void Glide();

    /// The strip's pivot that centres it on this scroll position.
    float HeaderTargetAt(float position) const;
    float HeaderPivot() const;
    void SetHeaderPivot(float pivot);
    void BindHeaders();
    void FadeHeadersNow();
    void PlaceStrip();

    Menu currentMenu;
    bool headersEnabled = true;
    bool fadeHeaders = true;
    bool freezeHeaders = false;
    float headerWidth = 100;
    float headerHeight = 20;
    State currentState = State::free;
    HeaderPositions headerPosition = HeaderPositions::Top;
    MenusOrientations menusOrientation = MenusOrientations::Horizontal;
    Ref<RectObject> headersRect;
    Ref<engine::ScrollView> menusScrollRect;
    Ref<RectObject> menusRect;
    float targetScrollRectNormPos = 0;
    float headerTargetXPos = 0;
    /// The scroll position at which the drag began.
    float savedHorizontalNormalizedPosition = 0;
    Vector2 cachedMenusRectSize{0, 0};
    bool stopMovement = false;
};

}  // namespace Tavrono
