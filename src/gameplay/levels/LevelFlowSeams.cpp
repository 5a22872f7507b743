/*
 * Keeps the level flow's seams in one shared object, which the reset hook overwrites with a
 * default-built one.
 */
#include "gameplay/levels/LevelFlowSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

LevelFlowSeams& LevelFlowSeams::Instance() {
    static LevelFlowSeams seams;
    static const bool registered = (engine::ResetHooks::Add([] { seams = LevelFlowSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
