/*
 * Keeps one shared set of hooks and registers, on first use, a reset that empties it.
 */
#include "gameplay/levels/LevelSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

LevelSeams& LevelSeams::Instance() {
    static LevelSeams seams;
    static const bool registered = (engine::ResetHooks::Add([] { seams = LevelSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
