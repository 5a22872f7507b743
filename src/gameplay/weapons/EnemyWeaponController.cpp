#include "gameplay/weapons/EnemyWeaponController.h"

// The type registers itself for content here; the holder adds nothing to the base.
