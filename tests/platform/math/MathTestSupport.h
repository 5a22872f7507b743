/*
 * Gives the math tests printable values and tolerant comparisons. The printers sit in the
 * namespace of the types they print, because GoogleTest finds PrintTo through argument-dependent
 * lookup; anywhere else it would fall back to its generic output. The comparisons return an
 * AssertionResult, so a test wraps them in EXPECT_TRUE and a failure shows both values by way of
 * those printers.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

// Readable failure messages for the math types.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
// The prefix tells a quaternion from a Vector4, which would otherwise print the same four numbers.
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace mathtest {

// The tolerance bounds the length of the difference, not each component: (0.00008, 0.00008, 0) has
// length 0.000113 and fails at the default. A NaN component fails too, because its comparison is
// false.
inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected) << " within " << tolerance;
}

inline ::testing::AssertionResult Near(const engine::Vector2& actual, const engine::Vector2& expected,
                                       float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected) << " within " << tolerance;
}

// Same rotation (q or -q) within `degrees`.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected,
                                               float degrees = 0.01f) {
    const float angle = engine::Quaternion::Angle(actual, expected);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected) << ": " << angle << " degrees apart";
}

// Angles compared on the circle, so 359.9999 matches 0.
inline ::testing::AssertionResult SameEuler(const engine::Vector3& actual, const engine::Vector3& expected,
                                            float degrees = 0.01f) {
    for (int i = 0; i < 3; ++i) {
        // The difference is signed, so its absolute value is taken before the comparison.
        const float gap = std::fabs(engine::Mathf::DeltaAngle(actual[i], expected[i]));
        // Written as a negated <= so that a NaN gap is a failure; gap > degrees would let it pass.
        // Angles are compared one by one, so (180, 0, 0) and (0, 180, 180) differ here although
        // they describe the same rotation.
        if (!(gap <= degrees)) {
            return ::testing::AssertionFailure()
                   << "got " << ::testing::PrintToString(actual) << ", expected " << ::testing::PrintToString(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// False as soon as one component is NaN or infinite.
inline bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool IsFinite(const engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace mathtest
