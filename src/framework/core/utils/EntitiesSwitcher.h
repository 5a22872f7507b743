#pragma once

#include <optional>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// Two sets of objects shown in turn: enabledObjects are active in the enabled state, disabledObjects in the other.
// Missing entries (empty or destroyed) are skipped.
struct EntitiesSwitcher {
    std::vector<engine::Ref<engine::SceneObject>> enabledObjects;
    std::vector<engine::Ref<engine::SceneObject>> disabledObjects;

    // Nothing unless isForce or the state differs from the last one switched to (there is none at first).
    void SwitchActivity(bool isEnabled, bool isForce = false);
    // Both sets active = isEnabled, without the repeat check.
    void SwitchFullActivity(bool isEnabled);
    static void Switch(bool isEnabled, const std::vector<engine::Ref<engine::SceneObject>>& objects);

    // The last state switched to; empty before the first switch.
    const std::optional<bool>& IsActive() const { return _isActive; }

    // The remembered state is not content: a copy starts without one.
    void VisitFields(engine::FieldVisitor& v) {
        v("enabledObjects", enabledObjects);
        v("disabledObjects", disabledObjects);
    }

private:
    std::optional<bool> _isActive;
};

}  // namespace game
