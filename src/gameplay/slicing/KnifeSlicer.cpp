/*
 * Looks up the owner's main transform through the weapon at each call, so a change of owner is
 * followed, and gives null when weapon or owner is missing.
 */
#include "gameplay/slicing/KnifeSlicer.h"

#include "gameplay/characters/CharacterBase.h"

namespace game {

void KnifeSlicer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_useForce", _useForce);
    v("_additionalDirectionForce", _additionalDirectionForce);
    v("_force", _force);
    v("_weapon", _weapon);
}

Ref<Transform> KnifeSlicer::CharacterTransform() const {
    const Ref<CharacterBase> owner = _weapon ? _weapon->CharacterOwner() : nullptr;
    return owner ? owner->MainTransform() : nullptr;
}

}  // namespace game
