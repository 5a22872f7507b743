#pragma once

#include "framework/Prelude.h"

namespace game {

class CharacterBase;

// A weapon in a fighter's hands. The weapons' own code completes it; the characters need its block flag, its
// owner, the shot and the teardown.
class WeaponBase : public Behaviour {
    ENGINE_TYPE(WeaponBase, Behaviour)

public:
    bool IsBlockWeapon() const { return _isBlockWeapon; }
    virtual void SetIsBlockWeapon(bool value) { _isBlockWeapon = value; }
    Ref<CharacterBase> CharacterOwner() const { return _characterOwner; }
    void SetCharacterOwner(Ref<CharacterBase> owner) { _characterOwner = std::move(owner); }

    // Fires at the point; the weapons' own code gives each kind its shot.
    virtual void TryShot(const Vector3& shotPoint, bool isForce) {
        (void)shotPoint;
        (void)isForce;
    }
    virtual void Dispose() {}

    void VisitFields(FieldVisitor& v) override;

private:
    bool _isBlockWeapon = false;
    Ref<CharacterBase> _characterOwner;
};

}  // namespace game
