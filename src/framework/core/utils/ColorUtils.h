#pragma once

#include <string>

#include "platform/math/Color.h"

namespace game {

class ColorUtils {
public:
    static int ToHashValue(float f);
    // "r_g_b_a" of the ceilings of the channels scaled to 0..255.
    static std::string Hash(const engine::Color& color);
};

}  // namespace game
