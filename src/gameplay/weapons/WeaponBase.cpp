#include "gameplay/weapons/WeaponBase.h"

#include "gameplay/characters/CharacterBase.h"

namespace game {

void WeaponBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_characterOwner", _characterOwner);
}

}  // namespace game
