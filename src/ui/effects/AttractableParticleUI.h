// One coin or gem of a fly-to-counter burst, on its way along the current leg of its path.
#pragma once

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class AttractableParticleUI : public Component {
public:
    void Initialize();
    void GenerateRandomization();

    bool IsActive() const { return Object().IsActive(); }
    void Activate() { Object().SetActive(true); }
    void Deactivate() { Object().SetActive(false); }

    void SetSprite(engine::SpritePtr sprite);
    void TeleportTo(Vector2 screenPoint);
    void SetScale(float scale);

    /// Each starts a leg from where the particle stands.
    void SetTargetScreenPoint(Vector2 screenPoint);
    void SetTargetScale(float scale);
    /// `t` is the leg's progress, which the particle takes at its own speed.
    void MoveToTargetScreenPoint(float t);
    void MoveToTargetScale(float t);

private:
    Vector2 initialScreenPoint;
    Vector2 targetScreenPoint;
    Vector3 initialScale;
    Vector3 targetScale;
    float randomization = 1;
};
