/*
 * Passes the button's clicks on through OnClick while the star is enabled, and shows exactly one
 * of its two images.
 */
#include "screens/rateus/RateUsStar.h"

#include "engine/canvas/Image.h"
#include "ui/buttons/HyperCasualButton.h"

void RateUsStar::OnEnable() {
    button->onClicked.Add(*this, &RateUsStar::OnButtonClick);
}

void RateUsStar::OnDisable() {
    button->onClicked.Remove(*this, &RateUsStar::OnButtonClick);
}

void RateUsStar::SetSelected(bool isSelected) {
    selectedImage->Object().SetActive(isSelected);
    deselectedImage->Object().SetActive(!isSelected);
}
