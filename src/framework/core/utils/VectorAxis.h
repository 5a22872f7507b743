#pragma once

#include "platform/core/Fields.h"

namespace game {

// Axes of a vector as flags; All has every bit set, so it contains each axis.
enum class VectorAxis : int {
    X = 1,
    Y = 2,
    Z = 4,
    All = -1,
};

constexpr VectorAxis operator|(VectorAxis a, VectorAxis b) {
    return static_cast<VectorAxis>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr VectorAxis operator&(VectorAxis a, VectorAxis b) {
    return static_cast<VectorAxis>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAxis(VectorAxis axes, VectorAxis axis) {
    return (axes & axis) == axis;
}

}  // namespace game

template <>
struct engine::EnumNames<game::VectorAxis> {
    static constexpr EnumValue values[] = {
        {"X", 1},
        {"Y", 2},
        {"Z", 4},
        {"All", -1},
    };
};
