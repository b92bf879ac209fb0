// Where a swipe menu's pages and headers lie, and the settings that change it.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "merge/swipe/GlidraMenu.h"
#include "merge/swipe/GlidraMenuHeader.h"
#include "ui/buttons/HyperCasualButton.h"

namespace Tavrono {
namespace {

namespace anchor = engine::anchor;

constexpr float PlainHeaderFontSize = 14;

/// Gives `rect` one of `count` equal shares of its parent, counted from the left or from the top.
void AnchorToShare(RectObject& rect, int index, int count, bool isHorizontal) {
    // With four shares, index 1 spans 0.25 to 0.5 of the parent. A count of zero would divide by
    // zero; the callers here loop up to Count(), so an empty menu never gets this far.
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    if (isHorizontal) {
        rect.SetAnchors({from, 0}, {to, 1});
    } else {
        // Anchors are measured from the bottom up, so the share is mirrored to count from the top:
        // index 0 of 4 gets 0.75 to 1 in height.
        rect.SetAnchors({0, 1 - to}, {1, 1 - from});
    }
    // Zero offsets pin the edges to the anchors, so the rect keeps its share when the parent
    // changes size.
    rect.SetPivot(anchor::Center).SetOffsets({0, 0}, {0, 0});
}

Vector2 SideOf(GlidraMenu::HeaderPositions position) {
    // The enumerator's value is the index, so this order must match that of HeaderPositions. A
    // value beyond the fourth makes at() throw.
    constexpr std::array Sides{anchor::Top, anchor::Bottom, anchor::Left, anchor::Right};
    return Sides.at(static_cast<std::size_t>(position));
}

GlidraMenuHeader& AddPlainHeader(RectObject& strip, const std::string& title) {
    auto& rect = strip.AddRect(title);
    // Nothing may wake before it has its references.
    rect.SetActive(false);
    rect.Add<engine::CanvasGroup>();
    auto& header = rect.Add<GlidraMenuHeader>();
    header.buttonImage = rect.Add<engine::Image>();
    header.buttonImage->SetRaycastTarget(true);
    header.button = rect.Add<HyperCasualButton>();
    header.container = rect.AddRect("Container").Stretch();
    header.glow = header.container->AddRect("Glow").Stretch().Add<engine::Image>();
    header.icon = header.container->AddRect("Icon");
    header.text = header.container->AddRect("Text").Stretch().Add<engine::Label>();
    header.text->SetText(title);
    header.text->SetFontSize(PlainHeaderFontSize);
    header.text->SetColor(engine::colors::Black);
    rect.SetActive(true);
    return header;
}

}  // namespace

// Must come before AddMenu, which dereferences all three references, partly through PlaceStrip.
void GlidraMenu::InitializeEditor(RectObject& headers, engine::ScrollView& scrollRect, RectObject& viewport) {
    headersRect = headers;
    menusScrollRect = scrollRect;
    menusRect = viewport;
}

GlidraMenu::Menu GlidraMenu::AddMenu(const std::string& title) {
    // Read before the list grows, so that the same page can be made current again at the end.
    const int number = GetCurrentMenuNumber();
    const Menu added{menusScrollRect->content->AddRect(title), AddPlainHeader(*headersRect, title)};
    menus.push_back(added);
    // Comes after push_back, because the strip's length and the headers' shares follow from
    // Count().
    PlaceStrip();
    OnStart();
    SetCurrentMenu(number);
    return added;
}

bool GlidraMenu::IsStripHorizontal() const {
    return headerPosition == HeaderPositions::Top || headerPosition == HeaderPositions::Bottom;
}

void GlidraMenu::ExpandMenus() {
    for (int i = 0; i < Count(); ++i) AnchorToShare(*menus[i].menu, i, Count(), IsHorizontal());

    // For three pages and a viewport 400 wide, the content reaches 800 beyond it. That makes it
    // 1200 wide, and each third is as wide as the viewport. The lower bound of 0 keeps an empty
    // menu from getting a negative reach.
    cachedMenusRectSize = menusRect->Size();
    const auto beyond = cachedMenusRectSize * static_cast<float>(std::max(Count() - 1, 0));
    auto& content = menusScrollRect->content->Stretch();
    if (IsHorizontal()) {
        content.SetOffsets({0, 0}, {beyond.x, 0});
    } else {
        // Vertical content grows downward, so its lower edge moves by a negative offset and the
        // first page stays level with the top of the viewport.
        content.SetOffsets({0, -beyond.y}, {0, 0});
    }
}

void GlidraMenu::ExpandHeaders() {
    for (int i = 0; i < Count(); ++i) AnchorToShare(menus[i].header->RectTransform(), i, Count(), IsStripHorizontal());
}

void GlidraMenu::PlaceStrip() {
    // The side serves as both anchor and pivot, which keeps the strip flush against that edge
    // whatever its size.
    const auto side = SideOf(headerPosition);
    const float length = headerWidth * static_cast<float>(Count());
    headersRect->SetActive(headersEnabled);
    headersRect->SetAnchor(side).SetPivot(side).SetAnchoredPosition({0, 0});
    // headerHeight is the strip's thickness and headerWidth the length of one header along it, so
    // a strip at the left or right swaps the two. Five headers of width 80 give a length of 400
    // either way.
    headersRect->SetSize(IsStripHorizontal() ? Vector2(length, headerHeight) : Vector2(headerHeight, length));
    ExpandHeaders();
    if (!freezeHeaders) SetHeaderPivot(HeaderTargetAt(targetScrollRectNormPos));

    // The viewport gives way on the strip's side.
    const auto inset = (anchor::Center - side) * 2.0f * (headersEnabled ? headerHeight : 0);
    // A strip of height 60 at the top gives an inset of (0, -60), which lowers only the upper
    // edge. At the left it gives (60, 0), which moves only the left edge. Splitting by sign sends
    // each inset to the right corner, and disabled headers give no inset at all.
    menusRect->SetOffsets(glm::max(inset, 0.0f), glm::min(inset, 0.0f));
}

void GlidraMenu::SetHeadersEnabled(bool enabled) {
    headersEnabled = enabled;
    PlaceStrip();
}

void GlidraMenu::SetHeaderWidth(float width) {
    headerWidth = width;
    PlaceStrip();
}

void GlidraMenu::SetHeadersHeight(float height) {
    headerHeight = height;
    PlaceStrip();
}

void GlidraMenu::SetHeaderPosition(HeaderPositions position) {
    headerPosition = position;
    PlaceStrip();
}

void GlidraMenu::SetMenusOrientation(MenusOrientations orientation) {
    // Read while the old axis still applies, and put back once the pages lie along the new one.
    const float position = ScrollRectNormalizedPosition();
    menusOrientation = orientation;
    menusScrollRect->horizontal = IsHorizontal();
    menusScrollRect->vertical = !IsHorizontal();
    ExpandMenus();
    SetScrollRectNormalizedPosition(position);
}

void GlidraMenu::SetFadeHeaders(bool fade) {
    fadeHeaders = fade;
    if (fade) {
        FadeHeadersNow();
    } else {
        // Turning fading off does not undo what was already faded, so each header is reset here.
        for (const auto& page : menus) page.header->ResetAppearance();
    }
}

void GlidraMenu::SetFreezeHeaders(bool freeze) {
    freezeHeaders = freeze;
    // The strip is laid out again because PlaceStrip sets the header pivot only while headers are
    // not frozen; unfreezing thus takes effect at once.
    PlaceStrip();
}

void GlidraMenu::SetStopMovement(bool stop) {
    stopMovement = stop;
    menusScrollRect->SetEnabled(!stop);
}

}  // namespace Tavrono
