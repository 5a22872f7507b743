/*
 * Guards changes to a clip's length and exposes the clip's data to field visitors.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationClip::SetLength(float seconds) {
    // NaN and infinities are ignored, keeping the old length; negatives become 0, as with -1.5.
    if (std::isfinite(seconds)) length_ = std::max(0.0f, seconds);
}

void AnimationClip::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("length", length_);
    visitor("isLooping", isLooping_);
    visitor("events", events_);
    visitor("rootVelocity", rootVelocity_);
    visitor("rootAngularVelocity", rootAngularVelocity_);
}

}  // namespace engine
