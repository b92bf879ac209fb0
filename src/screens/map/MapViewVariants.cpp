/*
 * Resizes the content and scrolls to the current level each time the layout group handler reports
 * that it is ready. The size must be updated first, because the scroll position is worked out from
 * it.
 */
#include "screens/map/MapViewVariants.h"

#include <cmath>

#include "engine/canvas/ScrollView.h"
#include "screens/map/MapLevelItem.h"
#include "ui/layout/LayoutGroupHandlers.h"

void MapViewHorizontal::OnEnable() {
    horizontalLayoutGroupHandler->OnReady.Add(*this, &MapViewHorizontal::OnLayoutReady);
}

void MapViewHorizontal::OnDisable() {
    horizontalLayoutGroupHandler->OnReady.RemoveAll(*this);
}

void MapViewHorizontal::OnLayoutReady() {
    UpdateContentSize();
    if (!CurrentLevelItem()) return;

    const float viewWidth = scrollRect->Viewport().Size().x;
    const float range = itemsContainer->Size().x - viewWidth;
    const float fromLeft = CurrentLevelItem()->Object().LocalPosition().x - itemsContainer->LocalRect().min.x;
    // Centres the bubble where it can: with content 1820, view 800 and a bubble 910 from the left,
    // (910 - 400) / 1020 is 0.5. If everything fits, range is not positive and the division is
    // skipped.
    scrollRect->SetHorizontalNormalizedPosition(range > 0 ? engine::Clamp01((fromLeft - viewWidth / 2) / range) : 0);
}

void MapViewVertical::OnEnable() {
    verticalLayoutGroupHandler->OnReady.Add(*this, &MapViewVertical::OnLayoutReady);
}

void MapViewVertical::OnDisable() {
    verticalLayoutGroupHandler->OnReady.RemoveAll(*this);
}

void MapViewVertical::OnLayoutReady() {
    UpdateContentSize();
    if (!CurrentLevelItem()) return;

    const float fromTop = std::abs(CurrentLevelItem()->Object().LocalPosition().y);
    // Counts down from 1 at the top: a bubble 455 down a column of 1820 gives 0.75.
    scrollRect->SetVerticalNormalizedPosition(1 - fromTop / itemsContainer->Size().y);
}
