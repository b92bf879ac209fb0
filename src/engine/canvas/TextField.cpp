/*
 * Edits UTF-8 text while the field has focus. Each update passes the typed result to SetText,
 * which cuts it to the limit and announces a change. Show then writes the text and caret to the
 * label.
 */
#include "engine/canvas/TextField.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/canvas/Label.h"

namespace engine {
namespace {

constexpr double CaretBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
    return (byte & 0xC0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetText(std::string newText) {
    while (std::ranges::count_if(newText, StartsCharacter) > std::max(0, characterLimit)) RemoveLastCharacter(newText);
    if (newText == text) return;

    // Stored before the event is raised, so listeners already read the new text.
    text = newText;
    Show();
    OnValueChanged.Raise(newText);
}

void TextField::OnPointerDown(const PointerEvent&) {
    hasFocus = true;
    focusFrame = Time::Frame();
}

void TextField::OnEnable() {
    label->SetRichText(false);
    Show();
}

void TextField::OnUpdate() {
    if (!hasFocus) return;

    // The press that gave focus may still be reported in this frame, and must not take it away
    // again.
    const bool isPressedElsewhere = Input::WasMousePressed() && focusFrame != Time::Frame();
    if (isPressedElsewhere || Input::WasKeyPressed(Key::Enter)) hasFocus = false;

    std::string edited = text;
    if (Input::WasKeyPressed(Key::Backspace)) RemoveLastCharacter(edited);
    SetText(edited + Input::TypedText());
    Show();
}

void TextField::Show() const {
    const bool showsCaret = hasFocus && std::fmod(Time::UnscaledNow(), CaretBlinkSeconds) < CaretBlinkSeconds / 2;
    label->SetText(showsCaret ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !hasFocus);
}

}  // namespace engine
