/*
 * Makes an object follow a target: Start records whether one was set, and LateUpdate copies its
 * position and rotation, as the two flags allow, until the target is gone.
 */
#include "framework/core/components/AttachedEntity.h"

namespace game {

void AttachedEntity::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_target", _target);
    visitor("_shouldAttachPosition", _shouldAttachPosition);
    visitor("_shouldAttachRotation", _shouldAttachRotation);
}

void AttachedEntity::Start() {
    _transform = &transform();
    // Lets LateUpdate tell an object that never had a target, which stays silent, from one that
    // lost it, which warns.
    _isTargetNotNull = static_cast<bool>(_target);
}

void AttachedEntity::LateUpdate() {
    if (!_isTargetNotNull) return;
    const Transform* target = _target.Get();
    if (!target) {
        // Said once, then the object stays where the target left it.
        Debug::LogWarning(name() + ": AttachedEntity's target is gone; it stops following");
        _isTargetNotNull = false;
        return;
    }
    if (_shouldAttachPosition) _transform->SetPosition(target->position());
    if (_shouldAttachRotation) _transform->SetRotation(target->rotation());
}

}  // namespace game
