#pragma once

#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/ui/toasts/ToastManagerImplementationBase.h"
#include "framework/ui/toasts/ToastsContainer.h"

namespace game {

// Offers a toast to its implementations in list order until one takes it; none taking it drops the toast.
class ToastManager : public SingletonComponent<ToastManager> {
    ENGINE_TYPE(ToastManager, SingletonComponent<ToastManager>)

public:
    Ref<ToastsContainer> _container;
    std::vector<Ref<ToastManagerImplementationBase>> _implementations;

    void ShowToast(const Ref<ToastInfoBase>& info);
    void ShowNoNetwork();
    void ShowNoVideo();
    void ShowNoCurrency();

    void VisitFields(FieldVisitor& v) override;

private:
    void ShowFromContainer(Ref<ToastInfoBase> ToastsContainer::*toast);
};

}  // namespace game
