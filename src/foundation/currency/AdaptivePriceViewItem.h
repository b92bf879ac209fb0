// One icon and text of an AdaptivePriceView. It fits itself to every new text at once.
#pragma once

#include <string>

#include "engine/render/Handles.h"
#include "foundation/currency/Currency.h"

class FitToChildrenSize;
class FitToTextSize;

class AdaptivePriceViewItem : public Component {
public:
    Ref<engine::Image> icon;
    Ref<engine::Label> text;

    /// Leaves the icon as it is.
    void SetData(const std::string& newText);
    void SetData(engine::SpritePtr sprite, const std::string& newText);
    /// The currency's icon is a sprite tag before the text.
    void SetData(CurrencyId currencyId, const std::string& newText);
    void SetTextColor(Color color);

private:
    void OnWake() override { Initialize(); }
    void Initialize();

    Ref<FitToTextSize> fitToTextSize;
    Ref<FitToChildrenSize> fitToChildrenSize;
    bool isInitialized = false;
};
