#include "meta/shop/UnlockRandomWeaponButton.h"

namespace game {

// Nothing to show: the button has no price.
void UnlockRandomWeaponButton::Refresh() {}

}  // namespace game
