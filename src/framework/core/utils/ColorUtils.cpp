/*
 * Builds a text key from a colour by rounding each scaled channel up, so 0.5 becomes 127.5 and
 * then 128.
 */
#include "framework/core/utils/ColorUtils.h"

#include "platform/math/Mathf.h"

namespace game {

int ColorUtils::ToHashValue(float f) {
    return engine::Mathf::CeilToInt(f);
}

std::string ColorUtils::Hash(const engine::Color& color) {
    return std::to_string(ToHashValue(color.r * 255.0f)) + "_" + std::to_string(ToHashValue(color.g * 255.0f)) + "_" +
           std::to_string(ToHashValue(color.b * 255.0f)) + "_" + std::to_string(ToHashValue(color.a * 255.0f));
}

}  // namespace game
