#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite tangent makes the segment
// on that side a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float inTime, float inValue) : time(inTime), value(inValue) {}
    constexpr Keyframe(float inTime, float inValue, float inInTangent, float inOutTangent)
        : time(inTime), value(inValue), inTangent(inInTangent), outTangent(inOutTangent) {}
};

constexpr bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

}  // namespace engine
