/*
 * A per-platform switch built on the shared template, plus an all-on constant.
 */
#pragma once

#include "framework/core/startup/MultiPlatformInfo.h"

namespace game {

class MultiPlatformBoolInfo : public MultiPlatformInfo<bool> {
public:
    using MultiPlatformInfo::MultiPlatformInfo;

    // On for every platform.
    static const MultiPlatformBoolInfo AllInclude;
};

// Defined outside the class, where its type is complete.
inline const MultiPlatformBoolInfo MultiPlatformBoolInfo::AllInclude{true, true};

}  // namespace game
