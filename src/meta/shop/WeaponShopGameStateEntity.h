#pragma once

#include "meta/shop/ShopGameStateEntity.h"
#include "meta/skins/ISkinReward.h"

namespace game {

// The weapon shop's stage: entering Guns opens the shop screen at a section, and the stage shows the model of the
// equipped gun (or sword, in a sword level), replaced whenever the equipped skin or the section changes.
class WeaponShopGameStateEntity : public ShopGameStateEntity<WeaponShopGameStateEntity> {
    ENGINE_TYPE(WeaponShopGameStateEntity, ShopGameStateEntity<WeaponShopGameStateEntity>)

public:
    void Show() override;
    void Hide() override;
    void ShowWeaponsShop(int sectionIndex);
    void ChangeSection(Ref<ShopSectionBase> section);
    void OnOnChangerUsedSkin(Ref<ISkinReward> reward);

    Ref<Transform> CurrentWeapon() const { return _currentWeapon; }

    void VisitFields(FieldVisitor& v) override;

    Ref<Transform> _weaponSpawnPoint;

private:
    Ref<Transform> _currentWeapon;
};

}  // namespace game
