// The level map as a row and as a column. Each scrolls to the current level whenever its bubbles have been laid out.
#pragma once

#include "screens/map/MapView.h"

class HorizontalLayoutGroupHandler;
class VerticalLayoutGroupHandler;

class MapViewHorizontal : public MapView {
public:
    Ref<HorizontalLayoutGroupHandler> horizontalLayoutGroupHandler;

    void UpdateContentSize() override { FitContentAlong(engine::Horizontal); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayoutReady();
};

class MapViewVertical : public MapView {
public:
    Ref<VerticalLayoutGroupHandler> verticalLayoutGroupHandler;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayoutReady();
};
