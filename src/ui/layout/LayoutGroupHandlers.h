// The standard row and column, announcing each time that they have placed their children.
#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "foundation/Vocabulary.h"

class HorizontalLayoutGroupHandler : public engine::HorizontalLayoutGroup {
public:
    Event<> OnReady;

    void LayOutHorizontal() override {
        HorizontalLayoutGroup::LayOutHorizontal();
        OnReady.Raise();
    }
};

class VerticalLayoutGroupHandler : public engine::VerticalLayoutGroup {
public:
    Event<> OnReady;

    void LayOutVertical() override {
        VerticalLayoutGroup::LayOutVertical();
        OnReady.Raise();
    }
};
