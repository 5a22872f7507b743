/*
 * Listens to the tab's button between Show and Hide, and passes activity on to the optional
 * switchable; an activated tab also moves last among its siblings.
 */
#include "meta/shop/SelectShopSectionButton.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/RequiredField.h"

namespace game {

void SelectShopSectionButton::Show() {
    if (RequiredField(*this, _selectSectionButton, "_selectSectionButton"))
        _selectSectionButton->onClick().Add(this, &SelectShopSectionButton::OnClick);
}

void SelectShopSectionButton::Hide() {
    if (_selectSectionButton) _selectSectionButton->onClick().Remove(this, &SelectShopSectionButton::OnClick);
}

void SelectShopSectionButton::SwitchActivity(bool isActive) {
    if (_switchable) _switchable->SwitchActivity(isActive);
    if (!isActive) return;
    Ref<Transform> tab(&transform());
    // The move waits for the end of the frame; the captured reference is tested again because the
    // tab may be gone by then.
    DelayManager::Instance()->ExecuteInEndOnFrame([tab] {
        if (tab) tab->SetAsLastSibling();
    });
}

void SelectShopSectionButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_selectSectionButton", _selectSectionButton);
    v("_switchable", _switchable);
}

}  // namespace game
