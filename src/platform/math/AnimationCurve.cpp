/*
 * Builds, edits and samples keyframed curves. The constructors and factories pass their keys
 * through SetKeys, which puts them in order, while AddKey, MoveKey and RemoveKey change one key at
 * a time and preserve that order. Evaluate first brings the time into the keyed range with the
 * wrap modes, then finds the segment by binary search and blends its two keys. The search and the
 * divisions by key spacing both depend on finite, strictly increasing times.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Cubic Hermite blend of the two keys. With values 0 and 1, flat tangents and s = 0.25, endWeight
// is 0.15625, and so is the result.
float HermiteSegment(const Keyframe& left, const Keyframe& right, float time) {
    // A step holds the left value until the right key is reached.
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    // Nonzero because no two keys share a time. It also turns the tangents, which are slopes per
    // unit of time, into value changes over the segment.
    const float duration = right.time - left.time;
    const float s = (time - left.time) / duration;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * left.value + startSlopeWeight * left.outTangent * duration + endWeight * right.value +
           endSlopeWeight * right.inTangent * duration;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(std::vector<Keyframe>(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope below.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The two-argument Keyframe leaves both tangents at 0, which gives the flat ends.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // This has to come before the sort: a NaN time has no place in the ordering that the
    // comparison needs.
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
    // Stable, so among keys with equal times the one given first stays in front and is the one
    // std::unique keeps.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(
        std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        keys.end());
    keys_ = std::move(keys);
}

int AnimationCurve::InsertionIndex(float time) const {
    // Finds the first key not earlier than time, which is where a new key belongs; -1 reports that
    // the time is taken.
    const auto at =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe& key, float t) { return key.time < t; });
    if (at != keys_.end() && at->time == time) return -1;
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    // A lone key has no neighbour to take a slope from, so its tangents stay 0.
    if (index < 0 || keys_.size() < 2) return index;
    Keyframe& key = keys_[index];
    float slope = 0.0f;
    if (index == 0) {
        slope = Slope(key, keys_[1]);
    } else if (index == length() - 1) {
        slope = Slope(keys_[index - 1], key);
    } else {
        // Adding (1, 1) between (0, 0) and (2, 4) averages the slopes 1 and 3 to a tangent of 2.
        slope = 0.5f * (Slope(keys_[index - 1], key) + Slope(key, keys_[index + 1]));
    }
    key.inTangent = slope;
    key.outTangent = slope;
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    const int index = InsertionIndex(key.time);
    if (index < 0) return -1;
    keys_.insert(keys_.begin() + index, key);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = keys_[index];
    // Removed before the new key is added, so its own time does not count as a duplicate and the
    // new time decides its position.
    keys_.erase(keys_.begin() + index);
    int newIndex = AddKey(key);
    if (newIndex < 0) {
        // Also reached when key.time is not finite. The old time was freed by the erase, so this
        // second AddKey succeeds and the key is not lost.
        Keyframe kept = key;
        kept.time = old.time;
        newIndex = AddKey(kept);
    }
    return newIndex;
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || std::isnan(time)) return first.value;
    if (std::isinf(time)) return time < 0.0f ? first.value : last.value;

    const float span = last.time - first.time;
    if (time < first.time || time > last.time) {
        // With keys from 1 to 3 and time 3.5, Loop gives 1.5 and PingPong gives 2.5.
        const WrapMode mode = time < first.time ? preWrapMode_ : postWrapMode_;
        switch (mode) {
            case WrapMode::Loop:
                time = first.time + Mathf::Repeat(time - first.time, span);
                break;
            case WrapMode::PingPong:
                time = first.time + Mathf::PingPong(time - first.time, span);
                break;
            case WrapMode::Clamp:
                return time < first.time ? first.value : last.value;
        }
        // Adding first.time back can round slightly past an end, and the search below needs a time
        // inside the range.
        time = Mathf::Clamp(time, first.time, last.time);
    }

    // The first key strictly later than time. Since time is at least first.time, this is never the
    // first key, so right - 1 is valid; at the last key's time there is no later key.
    const auto right =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    if (right == keys_.end()) return last.value;
    return HermiteSegment(*(right - 1), *right, time);
}

}  // namespace engine
