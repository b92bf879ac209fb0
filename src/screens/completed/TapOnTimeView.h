// An arrow that swings along an arc of multipliers; the player gets the one that it stands on.
#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "foundation/Vocabulary.h"

class TapOnTimeView : public Component {
public:
    struct MultiplierRange {
        /// Both ends included.
        Vector2 normalizedRange;
        int multiplier = 1;

        void Describe(engine::Fields& fields);
    };

    /// The arrow and the ends of the arc share one parent.
    Ref<engine::Image> arrow;
    Ref<SceneObject> arcStart;
    Ref<SceneObject> arcStop;
    /// Lengths of the arc per second.
    float speed = 0;
    float arcHeight = 0;
    engine::Curve arrowEasing;
    /// Degrees of tilt at either end, per unit of the arc's height.
    float rotationOffset = 0;
    /// Together they cover 0 to 1. Where two meet, the earlier one counts.
    std::vector<MultiplierRange> multipliers;

    void Describe(engine::Fields& fields);

    bool IsActive() const { return isActive; }
    /// Where the arrow is shown, from 0 to 1.
    float NormalizedPosition() const;
    /// 1 in the middle of the arc and 0 at its ends.
    float Power() const;
    /// -1, with an error in the log, where no range covers the arrow.
    int GetCurrentMultiplier() const;

    void PlayArrow();
    void StopArrow() { isActive = false; }
    void ResetPosition() { normalizedPosition = 0; }

private:
    void OnStart() override { PlayArrow(); }
    void OnUpdate() override;

    void Swing();
    void PlaceArrow();

    float normalizedPosition = 0;
    bool isDirectionLeft = false;
    bool isActive = false;
};
