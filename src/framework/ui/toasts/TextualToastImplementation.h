#pragma once

#include "framework/ui/toasts/ToastManagerImplementationBase.h"
#include "framework/ui/toasts/ToastPopup.h"

namespace game {

// Shows text toasts in the toast popup, opening it when it is closed or closing.
class TextualToastImplementation : public ToastManagerImplementationBase {
    ENGINE_TYPE(TextualToastImplementation, ToastManagerImplementationBase)

public:
    bool TryShow(const Ref<ToastInfoBase>& info) override;

private:
    Ref<ToastPopup> _popup;
};

}  // namespace game
