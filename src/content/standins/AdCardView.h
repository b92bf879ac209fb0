// Shows the full-screen ad that is up: a picture, a countdown, and the ways out.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

namespace platform {
struct AdCard;
}

namespace content {

class AdCardView : public Component {
public:
    void Build();

private:
    void OnUpdate() override;

    void BuildPicture();
    void BuildCountdown();
    void BuildButtons();
    void Open(int number);
    /// Also while hidden: the next card's, which is then ready to show.
    void ShowMotif(int number);
    void Follow(const platform::AdCard& card);

    Ref<RectObject> screen;
    Ref<engine::Image> background;
    Ref<engine::Image> picture;
    Ref<engine::Label> slogan;
    Ref<engine::Label> status;
    Ref<RectObject> countdown;
    Ref<engine::Image> progress;
    Ref<engine::Label> secondsLeft;
    Ref<HyperCasualButton> closeButton;
    Ref<HyperCasualButton> collectButton;
    Ref<HyperCasualButton> continueButton;
    int shownNumber = 0;
};

}  // namespace content
