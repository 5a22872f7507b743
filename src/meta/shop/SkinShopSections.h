/*
 * Puts together a shop section for each skin kind in three steps: a settings struct for its
 * subsections, an alias that fills in HorizontalShopSection, and a class with a type of its own.
 * The store, reward and look named in the struct have to agree with those in the alias, and the
 * button has to be made for the same store and look.
 */
#pragma once

#include <string>

#include "meta/shop/HorizontalShopSection.h"
#include "meta/shop/ShopSubsectionBaseInfo.h"
#include "meta/shop/SkinShopButtons.h"

namespace game {

// The second argument is the element type of SubsectionSkins, so it decides which skins this
// kind's settings can hold.
struct WeaponSkinSubsectionInfo : ShopSubsectionBaseInfo<WeaponSkinResourceHandler, WeaponSkinReward, WeaponSkinInfo> {};
struct SwordSkinSubsectionInfo : ShopSubsectionBaseInfo<SwordSkinResourceHandler, SwordSkinReward, WeaponSkinInfo> {};
struct DefaultSkinSubsectionInfo
    : ShopSubsectionBaseInfo<DefaultSkinResourceHandler, DefaultSkinReward, DefaultSkinInfo> {};
struct ExampleSkinSubsectionInfo
    : ShopSubsectionBaseInfo<ExampleSkinResourceHandler, ExampleSkinReward, RendererSkinInfo> {};

using WeaponSkinShopSectionBase = HorizontalShopSection<WeaponSkinResourceHandler, WeaponSkinSubsectionInfo,
                                                        WeaponSkinShopButton, WeaponSkinReward, WeaponSkinInfo>;
using SwordSkinShopSectionBase = HorizontalShopSection<SwordSkinResourceHandler, SwordSkinSubsectionInfo,
                                                       SwordSkinShopButton, SwordSkinReward, WeaponSkinInfo>;
using DefaultSkinShopSectionBase = HorizontalShopSection<DefaultSkinResourceHandler, DefaultSkinSubsectionInfo,
                                                         DefaultSkinShopButton, DefaultSkinReward, DefaultSkinInfo>;
using ExampleSkinShopSectionBase = HorizontalShopSection<ExampleSkinResourceHandler, ExampleSkinSubsectionInfo,
                                                         ExampleSkinShopButton, ExampleSkinReward, RendererSkinInfo>;

// The gun skins; the weapon shop's camera point and model follow the kind "weapons".
class WeaponSkinShopSection : public WeaponSkinShopSectionBase {
    ENGINE_TYPE(WeaponSkinShopSection, WeaponSkinShopSectionBase)

public:
    // A fixed answer, given even when no skins are set up, where ShopSection would return an empty
    // string.
    std::string FirstSkinType() const override { return "weapons"; }
};

class SwordSkinShopSection : public SwordSkinShopSectionBase {
    ENGINE_TYPE(SwordSkinShopSection, SwordSkinShopSectionBase)

public:
    // Fixed in the same way, so the order of the configured skins has no effect on it.
    std::string FirstSkinType() const override { return "swords"; }
};

// The character skins.
class DefaultSkinShopSection : public DefaultSkinShopSectionBase {
    // Has no FirstSkinType of its own, unlike the weapon and sword sections, and keeps the
    // inherited one.
    ENGINE_TYPE(DefaultSkinShopSection, DefaultSkinShopSectionBase)
};

// The framework's example scenes.
class ExampleSkinShopSection : public ExampleSkinShopSectionBase {
    ENGINE_TYPE(ExampleSkinShopSection, ExampleSkinShopSectionBase)
};

}  // namespace game
