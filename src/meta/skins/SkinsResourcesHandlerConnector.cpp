/*
 * Relays a reset request, with its flag unchanged, to OnReset's subscribers.
 */
#include "meta/skins/SkinsResourcesHandlerConnector.h"

namespace game {

void SkinsResourcesHandlerConnector::ResetToDefault(bool shouldResetIncompatible) {
    if (!OnReset.empty()) OnReset.Invoke(shouldResetIncompatible);
}

}  // namespace game
