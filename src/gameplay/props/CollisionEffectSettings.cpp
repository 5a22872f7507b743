/*
 * Searches the table in list order, so an earlier entry wins where masks overlap.
 */
#include "gameplay/props/CollisionEffectSettings.h"

namespace game {

const CollisionEffectInfo* CollisionEffectSettings::Find(int layer) const {
    for (const CollisionEffectInfo& info : CollisionEffects) {
        // Layer 3 matches a mask with bit 3 (value 8).
        if ((info.LayerMask & (1 << layer)) != 0) return &info;
    }
    return nullptr;
}

}  // namespace game
