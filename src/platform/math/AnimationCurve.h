#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/Keyframe.h"
#include "platform/math/WrapMode.h"

namespace engine {

// Keyframed curve: cubic Hermite between neighbouring keys, using the left key's outTangent and the right key's
// inTangent (slopes, scaled by the segment's duration). Keys are kept sorted by time and no two share a time.
// An empty curve evaluates to 0 and a single key to its value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorts the keys; of keys that share a time only the first is kept, and keys with a non-finite time are dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Straight line between two keys; equal times give one key (timeStart, valueStart).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends; equal times give one key (timeStart, valueStart).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    // Adds a key with smooth tangents: the slope to its neighbour at either end of the curve, the mean of the slopes
    // to both neighbours inside it. The neighbours' tangents are left alone. Returns the new key's index, or -1 when
    // a key already has that time (or the time is not finite).
    int AddKey(float time, float value);
    // Adds the key as given. Returns its index, or -1 when a key already has that time (or the time is not finite).
    int AddKey(const Keyframe& key);
    // Replaces the key at index and returns its new index. If another key already has key.time, the moved key keeps
    // its old time. An index out of range changes nothing and returns -1.
    int MoveKey(int index, const Keyframe& key);
    // False when the index is out of range.
    bool RemoveKey(int index);

    WrapMode preWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    // Before the first and after the last key the wrap modes apply; a NaN time evaluates at the first key and an
    // infinite time at the end key on its side.
    float Evaluate(float time) const;

private:
    int InsertionIndex(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

}  // namespace engine
