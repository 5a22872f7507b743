#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

// The value types a tween can drive through a getter and a setter.
template <class T>
concept TweenValue =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// How a tween reaches and writes one value: the caller's getter and setter, the value it asked for, and the
// start and end worked out when the tween first steps.
// What each step touches comes first, so it shares a cache line.
template <class T>
struct TweenChannel {
    std::function<void(T)> setter;
    // Start and end of the loop being played; they move away from start/end only for incremental loops.
    T loopStart{};
    T loopEnd{};
    std::function<T()> getter;
    T requested{};  // the end value given to the maker (the start value after From)
    T start{};
    T end{};
};

// Arithmetic of the tweened values. Rotations compose instead of adding, so a relative or incremental rotation
// turns further from where it is.
namespace tween_values {

inline int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// `base` moved by `offset` (the relative end of a tween).
template <class T>
T Offset(const T& base, const T& offset) {
    if constexpr (std::is_same_v<T, Quaternion>) {
        return base * offset;
    } else if constexpr (std::is_same_v<T, int>) {
        return SaturateToInt(static_cast<double>(base) + static_cast<double>(offset));
    } else {
        return base + offset;
    }
}

// The value `loops` whole differences (end - start) past start: where incremental loop number `loops` begins.
template <class T>
T Repeated(const T& start, const T& end, int64_t loops) {
    if (loops == 0) return start;
    if (loops == 1) return end;  // exact, as arithmetic would not be
    if constexpr (std::is_same_v<T, Quaternion>) {
        float angle = 0.0f;
        Vector3 axis;
        (Quaternion::Inverse(start) * end).ToAngleAxis(angle, axis);
        const double turned = std::fmod(static_cast<double>(angle) * static_cast<double>(loops), 360.0);
        return start * Quaternion::AngleAxis(static_cast<float>(turned), axis);
    } else if constexpr (std::is_same_v<T, int>) {
        const double difference = static_cast<double>(end) - static_cast<double>(start);
        return SaturateToInt(static_cast<double>(start) + difference * static_cast<double>(loops));
    } else {
        return start + (end - start) * static_cast<float>(loops);
    }
}

// Unclamped interpolation (Back and Elastic eases go beyond both ends). The ends themselves are exact.
template <class T>
T Interpolate(const T& a, const T& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    if constexpr (std::is_same_v<T, Quaternion>) {
        return Quaternion::SlerpUnclamped(a, b, t);
    } else if constexpr (std::is_same_v<T, int>) {
        // Halves go to the even neighbour, as Mathf::RoundToInt does; double keeps large ints exact.
        const double value = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
        return SaturateToInt(std::nearbyint(value));
    } else {
        return a + (b - a) * t;
    }
}

// Euler angles: moves `to` by whole turns so that each axis turns the short way from `from`.
inline Vector3 ShortestAngles(const Vector3& from, const Vector3& to) {
    return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
            from.z + Mathf::DeltaAngle(from.z, to.z)};
}

}  // namespace tween_values

}  // namespace engine
