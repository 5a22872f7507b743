#pragma once

#include <functional>
#include <vector>

#include "framework/ui/screens/ScreenBaseShowInfo.h"
#include "meta/skins/WeaponSkinReward.h"

namespace game {

// The start-weapon offer and where the choice goes (null after a skip).
class WeaponChooseScreenShowInfo : public ScreenBaseShowInfo {
public:
    using ChoiceCallback = std::function<void(Ref<WeaponSkinReward>)>;

    std::vector<Ref<WeaponSkinReward>> Weapons;
    ChoiceCallback Callback;
};

}  // namespace game
