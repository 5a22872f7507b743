#pragma once

#include "meta/spend/SpendButton.h"

namespace game {

// A spend-shaped button that never pays: a click asks to spend and is refused at once, so it changes nothing.
class UnlockRandomWeaponButton : public SpendButton {
    ENGINE_TYPE(UnlockRandomWeaponButton, SpendButton)

public:
    void Refresh() override;
};

}  // namespace game
