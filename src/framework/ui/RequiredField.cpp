/*
 * Logs which component, object and field lack a reference, and returns false so that
 * RequiredField's || expression yields false after the log.
 */
#include "framework/ui/RequiredField.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/SceneObject.h"

namespace game {

bool ReportEmptyField(const engine::Component& owner, std::string_view field) {
    engine::Debug::LogError(std::string(owner.TypeName()) + " on '" + owner.sceneObject().name() + "': field '" +
                            std::string(field) + "' is empty; it does nothing");
    return false;
}

}  // namespace game
