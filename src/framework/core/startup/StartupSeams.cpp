/*
 * Creates the shared seams on first use and ties them to the engine's reset.
 */
#include "framework/core/startup/StartupSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

StartupSeams& StartupSeams::Instance() {
    static StartupSeams seams;
    // A static initialiser runs once, so repeated calls add no further hooks.
    static const bool registered = (engine::ResetHooks::Add([] { seams = StartupSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
