// Sizes its rectangle to the bounds of the rectangles under it.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class FitToChildrenSize : public Component {
public:
    /// What is measured: the direct children, the whole subtree with its own rectangle, or the size fitters in it.
    enum class FitType { TopChildren = 0, AllChildren = 1, ContentSizeFitter = 2 };
    enum class OrientationType { Both = 0, Horizontal = 1, Vertical = 2 };

    FitType fitType = FitType::TopChildren;
    OrientationType orientation = OrientationType::Both;
    std::vector<Ref<RectObject>> childrenToIgnore;
    bool autoUpdate = false;

    /// With nothing to measure the size stays.
    void UpdateSize();

private:
    void OnUpdate() override;
    void UpdateSizeTopChildren();
    void UpdateSizeAllChildren();
    void UpdateSizeContentSizeFitter();
    void FitTo(const std::vector<SceneObject*>& objects);
    std::optional<engine::Rectangle> CalculateBounds(const std::vector<SceneObject*>& objects) const;
};
