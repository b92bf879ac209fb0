// One star of the rating popup.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class RateUsStar : public Component {
public:
    Ref<HyperCasualButton> button;
    Ref<engine::Image> selectedImage;
    Ref<engine::Image> deselectedImage;

    // Carries the star itself, so that one listener can serve the whole row and read the id.
    Event<RateUsStar&> OnClick;

    /// Its position, from 0.
    int Id() const { return id; }
    void SetId(int newId) { id = newId; }

    void MakeSelected() { SetSelected(true); }
    void MakeDeselected() { SetSelected(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() { OnClick.Raise(*this); }
    void SetSelected(bool isSelected);

    // Until SetId runs it is 0, which the popup would turn into a rating of 1.
    int id = 0;
};
