// A row of level segments, each completed, current or locked, between two pictures.
#pragma once

#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

// One segment of the row. It keeps no state of its own beyond the look it was last given.
class ProgressBarLevelBar : public Component {
public:
    Ref<engine::Image> baseImage;
    Color colorCompleted;
    Color colorCurrent;
    Color colorLocked;

    void SetComleted();
    void SetCurrent();
    void SetLocked();

private:
    void SetLook(Color color, float scale);
};

// UpdateBars reaches only segments that already exist, so call it after CreateBars, which gives
// them no state.
class ProgressBarLevel : public Component {
public:
    // Makes CreateBars use `barsCount`; it is not a number of segments.
    static constexpr int DefaultCount = -1;

    Ref<SceneObject> barsContainer;
    Prefab<ProgressBarLevelBar> barPrefab;
    int barsCount = 0;
    Ref<engine::Image> leftImage;
    Ref<engine::Image> rightImage;

    void CreateBars(int count = DefaultCount);
    void RemoveBars();
    void UpdateBars(int currentBarIndex);
    void SetLeftImage(engine::SpritePtr sprite);
    void SetRightImage(engine::SpritePtr sprite);

private:
    // In row order, so that a position here is the index UpdateBars compares.
    std::vector<Ref<ProgressBarLevelBar>> bars;
};
