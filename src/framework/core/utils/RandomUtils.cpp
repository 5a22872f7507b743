/*
 * Flips a coin: the int range excludes 2, leaving 0 or 1.
 */
#include "framework/core/utils/RandomUtils.h"

#include "framework/Prelude.h"

namespace game {

bool RandomUtils::RandomBool() {
    return RandomSource().Range(0, 2) == 0;
}

}  // namespace game
