#pragma once

#include "gameplay/characters/HumanoidBase.h"

namespace game {

class Enemy : public HumanoidBase {
    ENGINE_TYPE(Enemy, HumanoidBase)

public:
    // Whether the enemy shows its on-screen target marker (set by the level from the held weapon's tutorial type).
    bool IsTargetActive() const { return _isTargetActive; }
    void SetIsTargetActive(bool value) { _isTargetActive = value; }

private:
    bool _isTargetActive = false;
};

}  // namespace game
