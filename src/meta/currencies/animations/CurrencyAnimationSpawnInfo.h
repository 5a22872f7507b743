#pragma once

#include "framework/Prelude.h"

namespace game {

// Where and how one currency animation starts; passed by copy.
struct CurrencyAnimationSpawnInfo {
    Vector3 SpawnPosition;
    // SpawnPosition is a UI anchored position (x and y only) instead of a world position.
    bool IsAnchoredPosition = false;
    bool ShouldOverrideSpawnCount = false;
    int OverridenSpawnCount = 0;
    // Screen input stays blocked until the last coin or particle has arrived.
    bool ShouldBlockUi = false;
    // Keep the spawn depth; otherwise the spawned object's local z is set to 0.
    bool ShouldUseSpawnZPosition = false;
};

}  // namespace game
