// The sword skin adds no code of its own; this unit registers its type for content.
#include "meta/skins/SwordSkinReward.h"
