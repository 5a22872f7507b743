/*
 * Keeps one shared set of screen hooks, built on first use and emptied by the reset hook.
 */
#include "gameplay/triggers/ZoneSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

ZoneSeams& ZoneSeams::Instance() {
    static ZoneSeams seams;
    static const bool registered = (engine::ResetHooks::Add([] { seams = ZoneSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
