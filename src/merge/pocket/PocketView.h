// The pocket's button: it shows the next drink and how many wait, and hides when there is none.
#pragma once

#include <string>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class HyperCasualButton;

class PocketView : public Component {
public:
    Ref<engine::Image> itemImage;
    /// Its parent is the count badge.
    Ref<engine::Label> countTextField;
    Ref<HyperCasualButton> button;
    /// Its parent is the popup.
    Ref<engine::Label> infoPopupTextField;

    Event<PocketView&> OnButtonClicked;

    /// None hides the image.
    void SetImage(const engine::SpritePtr& sprite);
    void SetCount(int count);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    void ShowInfoPopup();
    void ShowInfoPopup(const std::string& text);
    void HideInfoPopupNow();

private:
    void OnWake() override { HideInfoPopupNow(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnClick() { OnButtonClicked.Raise(*this); }
};
