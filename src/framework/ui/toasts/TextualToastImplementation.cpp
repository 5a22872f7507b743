#include "framework/ui/toasts/TextualToastImplementation.h"

#include "framework/ui/screens/ScreensManager.h"

namespace game {

bool TextualToastImplementation::TryShow(const Ref<ToastInfoBase>& info) {
    Ref<TextualToastInfo> textual(dynamic_cast<TextualToastInfo*>(info.Get()));
    if (!textual) return false;
    if (!_popup) _popup = ScreensManager::Instance()->GetScreen<ToastPopup>();
    if (!_popup) return false;
    // A popup still closing would finish closing over the new toast: showing it again cancels that close.
    if (!_popup->IsActive() || _popup->IsHiding())
        ScreensManager::Instance()->ShowPopup(_popup, ScreensManager::GetDefaultShowInfo());
    _popup->ShowToast(textual);
    return true;
}

}  // namespace game
