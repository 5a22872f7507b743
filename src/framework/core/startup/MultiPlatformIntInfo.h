/*
 * A per-platform integer that takes everything from the shared template.
 */
#pragma once

#include "framework/core/startup/MultiPlatformInfo.h"

namespace game {

class MultiPlatformIntInfo : public MultiPlatformInfo<int> {
public:
    using MultiPlatformInfo::MultiPlatformInfo;
};

}  // namespace game
