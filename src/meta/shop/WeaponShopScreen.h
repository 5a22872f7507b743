#pragma once

#include "meta/shop/ShopScreenBase.h"

namespace game {

struct WeaponShopScreenShowInfo : ScreenBaseShowInfo {
    int OpenSectionIndex = 0;
};

// The shop as the game opens it: at the section its show info names.
class WeaponShopScreen : public HorizontalShopScreen {
    ENGINE_TYPE(WeaponShopScreen, HorizontalShopScreen)

public:
    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    int StartSectionIndex() const override { return _openSectionIndex; }

    void VisitFields(FieldVisitor& v) override;

    int _openSectionIndex = 0;
};

}  // namespace game
