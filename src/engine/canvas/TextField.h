// One line of typed text. A press on it gives it the keyboard; a press elsewhere, or Enter, takes it away.
#pragma once

#include <string>

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

class Label;

/// Its object, or a child, needs a raycast target.
class TextField : public Component, public PointerHandler {
public:
    /// Shows the text and the caret.
    Ref<Label> label;
    /// Optional; active while the field is empty and has no focus.
    Ref<SceneObject> placeholder;
    int characterLimit = 64;

    Event<const std::string&> OnValueChanged;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    bool HasFocus() const { return hasFocus; }

    void OnPointerDown(const PointerEvent&) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { hasFocus = false; }

    void Show() const;

    std::string text;
    bool hasFocus = false;
    std::int64_t focusFrame = 0;
};

}  // namespace engine
