#pragma once

#include "platform/physics/Joint.h"

namespace engine {

// Holds the two bodies in their relative placement at the time the joint is built.
class FixedJoint final : public Joint {
    ENGINE_TYPE(FixedJoint, Joint)

public:
    FixedJoint() = default;
};

}  // namespace engine
