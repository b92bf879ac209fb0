// The fingers that follow points placed in the scene: a cut, a move along a curve, and a slide back and forth.
#pragma once

#include <vector>

#include "ui/tutorial/TutorialView.h"

/// The finger must be a direct child of the overlay.
class TutorialViewPath : public TutorialView {
public:
    std::vector<Ref<SceneObject>> points;

    void Initialize() override;
    void Play() override;

protected:
    virtual void Follow(const std::vector<Vector3>& localPath) = 0;

private:
    std::vector<Vector3> path;
};

class TutorialViewCut : public TutorialViewPath {
    void Follow(const std::vector<Vector3>& localPath) override;
};

class TutorialViewMove : public TutorialViewPath {
    void Follow(const std::vector<Vector3>& localPath) override;
};

class TutorialViewSlideHorizontal : public TutorialViewPath {
    void Follow(const std::vector<Vector3>& localPath) override;
};
