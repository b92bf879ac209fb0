// Five stars and a send button, which give way to a thank-you once the rating is sent.
#pragma once

#include <vector>

#include "ui/popups/UIPopup.h"

class IRateUsManager;
class RateUsStar;

class RateUsPopup : public UIPopup {
public:
    Ref<SceneObject> starsGroup;
    Ref<SceneObject> thankYouGroup;
    Ref<HyperCasualButton> sentButton;
    std::vector<Ref<RateUsStar>> stars;

    /// The manager lasts as long as the scene.
    void Initialize(IRateUsManager& rateUsManager);

    void ShowStars();
    void ShowStarsNow();
    void ShowThankYou(float delay, Callback onComplete);
    void ShowTankYouNow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStarClick(RateUsStar& chosen);
    void OnSentButtonClick();
    tween::Tween SwapGroups(SceneObject& leaving, SceneObject& coming);

    IRateUsManager* manager = nullptr;
};
