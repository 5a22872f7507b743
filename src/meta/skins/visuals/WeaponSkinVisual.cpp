/*
 * Instantiates a weapon skin's shop template under _root and remembers the copy for Dispose.
 */
#include "meta/skins/visuals/WeaponSkinVisual.h"

namespace game {

void WeaponSkinVisual::SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) {
    Super::SetSkin(skinInfo, shouldDisableOther);
    const auto* look = dynamic_cast<const WeaponSkinInfo*>(skinInfo);
    // Other look kinds, and weapons without a shop template, leave what is shown as it was.
    if (!look || !look->WeaponInfo.WeaponShopTemplate) return;
    Ref<SceneObject> copy = Instantiate(look->WeaponInfo.WeaponShopTemplate->sceneObject(), _root.Get());
    _currentWeapon = &copy->transform();
}

void WeaponSkinVisual::Dispose() {
    Super::Dispose();
    // The field holds only the transform, so the copy's whole scene object is destroyed through
    // it.
    if (_currentWeapon) Destroy(_currentWeapon->sceneObject());
}

void WeaponSkinVisual::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_root", _root);
}

}  // namespace game
