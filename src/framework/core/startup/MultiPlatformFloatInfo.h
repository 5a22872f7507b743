/*
 * A per-platform float that takes everything from the shared template.
 */
#pragma once

#include "framework/core/startup/MultiPlatformInfo.h"

namespace game {

class MultiPlatformFloatInfo : public MultiPlatformInfo<float> {
public:
    using MultiPlatformInfo::MultiPlatformInfo;
};

}  // namespace game
