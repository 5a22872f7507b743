#pragma once

#include "framework/ui/toasts/ToastInfoBase.h"

namespace game {

// One way of showing toasts; answers whether it took the toast.
class ToastManagerImplementationBase : public Behaviour {
    ENGINE_TYPE(ToastManagerImplementationBase, Behaviour)

public:
    virtual bool TryShow(const Ref<ToastInfoBase>& info) = 0;
};

}  // namespace game
