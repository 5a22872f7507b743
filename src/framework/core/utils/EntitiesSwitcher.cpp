/*
 * Turns two object lists on and off and remembers the last state, so that a repeated request can
 * be skipped.
 */
#include "framework/core/utils/EntitiesSwitcher.h"

namespace game {

void EntitiesSwitcher::SwitchActivity(bool isEnabled, bool isForce) {
    // An empty _isActive equals neither true nor false, so the first call gets through unforced.
    if (!isForce && _isActive == isEnabled) return;
    _isActive = isEnabled;
    Switch(isEnabled, enabledObjects);
    Switch(!isEnabled, disabledObjects);
}

void EntitiesSwitcher::SwitchFullActivity(bool isEnabled) {
    // Recorded here too, so a following SwitchActivity with the same value does nothing unless
    // forced.
    _isActive = isEnabled;
    Switch(isEnabled, enabledObjects);
    Switch(isEnabled, disabledObjects);
}

void EntitiesSwitcher::Switch(bool isEnabled, const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& object : objects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(isEnabled);
}

}  // namespace game
