/*
 * Calls RefreshAll() once the base set-up is done, so an override can rely on it.
 */
#include "meta/skins/SkinsManager.h"

namespace game {

void SkinsManager::Initialize() {
    Super::Initialize();
    RefreshAll();
}

}  // namespace game
