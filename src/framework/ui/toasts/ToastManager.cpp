/*
 * Passes a toast along the implementation list and stops at the first that accepts it. The
 * standard toasts take the same path after being looked up in the container.
 */
#include "framework/ui/toasts/ToastManager.h"

namespace game {

void ToastManager::ShowToast(const Ref<ToastInfoBase>& info) {
    if (!info) return;
    for (const Ref<ToastManagerImplementationBase>& implementation : _implementations)
        if (implementation && implementation->TryShow(info)) return;
}

void ToastManager::ShowNoNetwork() { ShowFromContainer(&ToastsContainer::NoNetworkToast); }

void ToastManager::ShowNoVideo() { ShowFromContainer(&ToastsContainer::NoVideoAvailableToast); }

void ToastManager::ShowNoCurrency() { ShowFromContainer(&ToastsContainer::NoCurrencyToast); }

// The pointer to member names the slot, so it can be chosen before the container is known to
// exist.
void ToastManager::ShowFromContainer(Ref<ToastInfoBase> ToastsContainer::*toast) {
    if (!_container) {
        Debug::LogError("ToastManager has no toasts container; toast not shown");
        return;
    }
    // An empty slot arrives as null and is dropped there.
    ShowToast((*_container).*toast);
}

void ToastManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_container", _container);
    v("_implementations", _implementations);
}

}  // namespace game
