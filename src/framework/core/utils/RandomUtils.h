#pragma once

namespace game {

class RandomUtils {
public:
    // A fair coin from the engine's random source.
    static bool RandomBool();
};

}  // namespace game
