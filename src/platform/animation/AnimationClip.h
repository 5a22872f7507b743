#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"
#include "platform/math/Vector3.h"

namespace engine {

// A named moment of a clip, delivered to the IAnimationEventReceivers on the animator's object.
struct AnimationEvent {
    float time = 0;  // seconds of clip time
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    void VisitFields(FieldVisitor& visitor) {
        visitor("time", time);
        visitor("functionName", functionName);
        visitor("stringParameter", stringParameter);
        visitor("floatParameter", floatParameter);
        visitor("intParameter", intParameter);
    }
};

// Takes the clip events of the animators on its object (the design's engine calls a method by name; here the
// receiver reads `functionName`).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

// An animation as the game sees it headless: a length, whether it loops, its events, and the root motion it
// authors (local to the animator's object, per second).
class AnimationClip final : public DataAsset {
    ENGINE_TYPE(AnimationClip, DataAsset)

public:
    AnimationClip() = default;

    // Content may hold a bad value: a negative or non-finite length reads as 0 (the animator reports it).
    float length() const { return length_ >= 0 && std::isfinite(length_) ? length_ : 0; }
    bool hasValidLength() const { return length_ >= 0 && std::isfinite(length_); }
    // At least 0; non-finite values are ignored.
    void SetLength(float seconds);
    bool isLooping() const { return isLooping_; }
    void SetIsLooping(bool value) { isLooping_ = value; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(const AnimationEvent& animationEvent) { events_.push_back(animationEvent); }
    const Vector3& rootVelocity() const { return rootVelocity_; }
    void SetRootVelocity(const Vector3& velocity) { rootVelocity_ = velocity; }
    const Vector3& rootAngularVelocity() const { return rootAngularVelocity_; }
    void SetRootAngularVelocity(const Vector3& velocity) { rootAngularVelocity_ = velocity; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    float length_ = 1;
    bool isLooping_ = false;
    std::vector<AnimationEvent> events_;
    Vector3 rootVelocity_;
    Vector3 rootAngularVelocity_;
};

}  // namespace engine
