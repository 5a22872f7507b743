#include "framework/ui/screens/PopupBase.h"

#include "framework/ui/screens/ScreensManager.h"

namespace game {

void PopupBase::Show() {
    Super::Show();
    // Show may run on a shown popup (it then does nothing else): a button must not close it twice per click.
    RemoveCloseListeners();
    for (const Ref<engine::Button>& button : closeButtons)
        if (button) button->onClick().Add(this, &PopupBase::CloseButtonClicked);
}

void PopupBase::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    RemoveCloseListeners();
}

void PopupBase::ClosePopup() { ScreensManager::Instance()->HidePopup(Ref<PopupBase>(this), nullptr); }

void PopupBase::CloseButtonClicked() { ClosePopup(); }

void PopupBase::RemoveCloseListeners() {
    for (const Ref<engine::Button>& button : closeButtons)
        if (button) button->onClick().Remove(this, &PopupBase::CloseButtonClicked);
}

void PopupBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("closeButtons", closeButtons);
}

}  // namespace game
