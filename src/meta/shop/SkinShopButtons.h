/*
 * Binds the button templates to a store and a look type, one class per skin kind. Weapon and sword
 * buttons share the look WeaponSkinInfo and differ in their store. The classes add no behaviour of
 * their own, only a type each.
 */
#pragma once

#include "meta/shop/HorizontalShopButton.h"
#include "meta/skins/DefaultSkinReward.h"
#include "meta/skins/ExampleSkinReward.h"
#include "meta/skins/SwordSkinReward.h"
#include "meta/skins/WeaponSkinReward.h"

namespace game {

class WeaponSkinShopButton : public OwnedWithoutPanelShopButton<WeaponSkinResourceHandler, WeaponSkinInfo> {
    ENGINE_TYPE(WeaponSkinShopButton, OwnedWithoutPanelShopButton<WeaponSkinResourceHandler, WeaponSkinInfo>)
};

class SwordSkinShopButton : public OwnedWithoutPanelShopButton<SwordSkinResourceHandler, WeaponSkinInfo> {
    ENGINE_TYPE(SwordSkinShopButton, OwnedWithoutPanelShopButton<SwordSkinResourceHandler, WeaponSkinInfo>)
};

// The store and look must be those of the default skin section, which casts its buttons to
// ShopButtonBase of its own pair.
class DefaultSkinShopButton : public ShopButtonBase<DefaultSkinResourceHandler, DefaultSkinInfo> {
    ENGINE_TYPE(DefaultSkinShopButton, ShopButtonBase<DefaultSkinResourceHandler, DefaultSkinInfo>)
};

// The framework's example scenes.
class ExampleSkinShopButton : public ShopButtonBase<ExampleSkinResourceHandler, RendererSkinInfo> {
    ENGINE_TYPE(ExampleSkinShopButton, ShopButtonBase<ExampleSkinResourceHandler, RendererSkinInfo>)
};

}  // namespace game
