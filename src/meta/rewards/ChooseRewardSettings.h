#pragma once

#include "framework/Prelude.h"

namespace game {

// Settings of the choose popup; it has none yet.
class ChooseRewardSettings : public DataAsset {
    ENGINE_TYPE(ChooseRewardSettings, DataAsset)
};

}  // namespace game
