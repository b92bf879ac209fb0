// Keeps the debug menu's buttons hidden until the access code has been typed.
#pragma once

#include <string>
#include <vector>

#include "foundation/Vocabulary.h"

namespace engine {
class TextField;
}

class DebugMenuPasswordGroupHandler : public Component {
public:
    Ref<engine::TextField> passwordInputField;
    std::vector<Ref<RectObject>> groupsToHide;
    /// Never log it. While it is empty, nothing unlocks.
    std::string Password;

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }

private:
    void OnWake() override { Lock(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(const std::string& text);
    void SetLocked(bool isLocked);
};
