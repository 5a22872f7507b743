/*
 * Keeps one shared set of hooks and, on first use, registers a reset that empties it.
 */
#include "gameplay/projectiles/ProjectileSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

ProjectileSeams& ProjectileSeams::Instance() {
    static ProjectileSeams seams;
    static const bool registered = (engine::ResetHooks::Add([] { seams = ProjectileSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
