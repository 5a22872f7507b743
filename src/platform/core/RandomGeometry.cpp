// Random's vector draws, apart from the scalar ones so the core of the generator builds without the math library.
#include <cmath>

#include "platform/core/Random.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace {

// Below this squared length the direction of a draw is dominated by rounding.
constexpr float kMinDirectionSqr = 1e-8f;

}  // namespace

// Rejection from the enclosing cube or square: uniform, and unlike sin/cos of an angle, bit-identical everywhere.
Vector3 Random::InsideUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return Vector3(x, y, z);
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float squared = x * x + y * y + z * z;
        if (squared <= 1.0f && squared > kMinDirectionSqr) {
            const float length = std::sqrt(squared);
            return Vector3(x / length, y / length, z / length);
        }
    }
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return Vector2(x, y);
    }
}

}  // namespace engine
