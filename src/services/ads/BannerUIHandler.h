// Stands where the banner is: it keeps windows and popups clear of it, and stays in front of its siblings.
#pragma once

#include "foundation/Vocabulary.h"

class BannerUIHandler : public Component {
public:
    float Height() const { return Rect().Size().y; }

    void Show();
    void Hide();
    void UpdateBannerVisibility();

    void EnsureLastSibling(bool force);
    void EnsureLastSiblingIfNeeded();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};
