#pragma once

#include "meta/skins/visuals/CharacterSkinControllerBase.h"

namespace game {

// Shows a weapon skin's shop model under _root. Each SetSkin places one more copy; Dispose removes the last.
class WeaponSkinVisual : public CharacterSkinControllerBase {
    ENGINE_TYPE(WeaponSkinVisual, CharacterSkinControllerBase)

public:
    void SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) override;
    void Dispose() override;

    void VisitFields(FieldVisitor& v) override;

    Ref<Transform> _root;

private:
    Ref<Transform> _currentWeapon;
};

}  // namespace game
