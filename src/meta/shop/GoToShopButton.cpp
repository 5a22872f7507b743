/*
 * Runs the base class's click handling first, then asks the weapon shop's state entity to show the
 * section at _shopSectionIndex.
 */
#include "meta/shop/GoToShopButton.h"

#include "meta/shop/WeaponShopGameStateEntity.h"

namespace game {

void GoToShopButton::Click() {
    Super::Click();
    WeaponShopGameStateEntity::Instance()->ShowWeaponsShop(_shopSectionIndex);
}

void GoToShopButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_shopSectionIndex", _shopSectionIndex);
}

}  // namespace game
