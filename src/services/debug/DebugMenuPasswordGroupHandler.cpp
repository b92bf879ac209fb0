/*
 * Compares the whole field with the code at each change, so a match unlocks at once, without a
 * confirming press. Locking and unlocking swap this object's visibility with that of the hidden
 * groups.
 */
#include "services/debug/DebugMenuPasswordGroupHandler.h"

#include "engine/canvas/TextField.h"

void DebugMenuPasswordGroupHandler::OnEnable() {
    passwordInputField->OnValueChanged.Add(*this, &DebugMenuPasswordGroupHandler::OnValueChanged);
}

void DebugMenuPasswordGroupHandler::OnDisable() {
    passwordInputField->OnValueChanged.Remove(*this, &DebugMenuPasswordGroupHandler::OnValueChanged);
}

void DebugMenuPasswordGroupHandler::OnValueChanged(const std::string& text) {
    if (!Password.empty() && text == Password) Unlock();
}

void DebugMenuPasswordGroupHandler::SetLocked(bool isLocked) {
    Object().SetActive(isLocked);
    for (const auto& group : groupsToHide) group->SetActive(!isLocked);
}
