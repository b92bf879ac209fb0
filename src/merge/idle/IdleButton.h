// Buttons that show a price and a level, the second also the progress toward the next level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Handles.h"
#include "ui/buttons/HyperCasualButton.h"

class CurrencyView;
class ProgressBar;

class IdleButton : public HyperCasualButton {
public:
    Ref<CurrencyView> priceView;
    Ref<engine::Label> levelText;
    Ref<engine::Image> icon;

    void UpdatePrice(std::uint64_t price);
    void UpdateLevel(const std::string& level);
    /// The currency's icon.
    void UpdateIcon(const engine::SpritePtr& sprite);
    void ShowCurrencyIcon();
    void HideCurrencyIcon();
    void SetMax();
    void SetNormal() { ShowCurrencyIcon(); }
};

class IdleButtonProgress : public IdleButton {
public:
    Ref<ProgressBar> progressBar;

    void SetProgress(int current, int max);
};
