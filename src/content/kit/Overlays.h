// The kit's guidance: tutorial masks and fingers, hint panels and message bubbles. All start out of sight.
#pragma once

#include "content/kit/Basics.h"
#include "ui/popups/HintPopup.h"
#include "ui/popups/InfoPopup.h"
#include "ui/tutorial/TutorialViewMask.h"
#include "ui/tutorial/TutorialViewMerge.h"
#include "ui/tutorial/TutorialViewTap.h"

namespace kit {

/// Covers the whole screen, whatever its parent.
TutorialViewMask& TutorialMask(Parent parent, const std::string& name);
/// The fingertip is at the overlay's position.
TutorialViewTap& TapFinger(Parent parent, const std::string& name, At at = {});
TutorialViewMerge& MergeFinger(Parent parent, const std::string& name);

/// A cream panel with a text and an "OK" button, whose object is named `name` + "Ok".
HintPopup& Hint(Parent parent, const std::string& name, At at, Vector2 size, const std::string& text);

/// Which way a bubble's tail points.
enum class Tail { None, Down, Up };

/// The look of a bubble, as a child of `parent`.
RectObject& Speech(Parent parent, At at, Vector2 size, Tail tail = Tail::Down);
/// Builds a bubble as large as the popup's own rectangle.
void SetUpBubble(InfoPopup& popup, const std::string& text, Tail tail);

template <class T = InfoPopup>
T& InfoBubble(Parent parent, const std::string& name, At at, Vector2 size, const std::string& text,
              Tail tail = Tail::Down) {
    auto& popup = Hidden(Group(parent, name, at, size)).template Add<T>();
    SetUpBubble(popup, text, tail);
    return popup;
}

}  // namespace kit
