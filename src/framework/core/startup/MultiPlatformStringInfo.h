/*
 * A per-platform string that takes its storage and behaviour from the shared template.
 */
#pragma once

#include <string>

#include "framework/core/startup/MultiPlatformInfo.h"

namespace game {

class MultiPlatformStringInfo : public MultiPlatformInfo<std::string> {
public:
    using MultiPlatformInfo::MultiPlatformInfo;
};

}  // namespace game
