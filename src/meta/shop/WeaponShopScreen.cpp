/*
 * Copies the section to open from the show info into a visited field.
 */
#include "meta/shop/WeaponShopScreen.h"

namespace game {

void WeaponShopScreen::Initialize(const ScreenBaseShowInfoPtr& data) {
    Super::Initialize(data);
    // Any other info type leaves the index unchanged.
    if (const auto* info = dynamic_cast<const WeaponShopScreenShowInfo*>(data.get()))
        _openSectionIndex = info->OpenSectionIndex;
}

void WeaponShopScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_openSectionIndex", _openSectionIndex);
}

}  // namespace game
