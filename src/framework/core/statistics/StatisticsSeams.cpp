/*
 * Keeps one shared set of seams, created on first use and replaced by an empty one on reset.
 */
#include "framework/core/statistics/StatisticsSeams.h"

#include "platform/core/ResetHooks.h"

namespace game {

StatisticsSeams& StatisticsSeams::Instance() {
    static StatisticsSeams seams;
    static const bool registered = (engine::ResetHooks::Add([] { seams = StatisticsSeams{}; }), true);
    (void)registered;
    return seams;
}

}  // namespace game
