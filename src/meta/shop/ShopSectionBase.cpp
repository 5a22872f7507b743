/*
 * Announces a section as chosen before switching it on, and passes its key to the field visitor.
 */
#include "meta/shop/ShopSectionBase.h"

namespace game {

void ShopSectionBase::SelectSection() {
    OnSectionSelectedEvent.Invoke(Ref<ShopSectionBase>(this));
    SwitchSectionActivity(true);
}

void ShopSectionBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_sectionKey", _sectionKey);
}

}  // namespace game
