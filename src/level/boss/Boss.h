// A boss: it spits its own foam down at the player's, and explodes when the player's foam passes it.
#pragma once

#include "foundation/Vocabulary.h"

class Foam;

namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

class Boss : public Component {
public:
    static constexpr auto IdleHash = "Idle";
    static constexpr auto SpitHash = "Spit";

    static inline Event<> OnExplode;

    /// Its object is the model.
    Ref<engine::Animator> animator;
    Ref<Foam> foam;
    Ref<engine::ParticleSystem> bangPS;
    Ref<engine::ParticleSystem> portalPS;
    Ref<engine::VirtualCamera> virtualCamera;
    /// The player's foam wins above this point's height.
    Ref<SceneObject> originPoint;

    engine::VirtualCamera& VirtualCamera() const { return *virtualCamera; }
    SceneObject& OriginPoint() const { return *originPoint; }
    bool IsExploded() const { return isExploded; }

    void MoveToInitialPointNow();
    void MoveBossToSpawnPoint();
    void StartBurst(SceneObject& target);
    void ClearBurst();
    /// `onComplete` runs `delay` after the boss has shrunk away.
    void Explode(Callback onComplete, float delay);
    void PlaySpit();
    void PlayIdle();

private:
    void OnWake() override;

    bool isExploded = false;
};
