#pragma once

#include "framework/sound/AudioSourceUnit.h"
#include "gameplay/obstacles/ObstacleBase.h"

namespace game {

// Splats living enemies whose ragdoll parts it touches.
class HammerObstacle : public ObstacleBase {
    ENGINE_TYPE(HammerObstacle, ObstacleBase)

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void TrySplat(SceneObject& other);

    Ref<AudioSourceUnit> _lastKillSound;
};

}  // namespace game
