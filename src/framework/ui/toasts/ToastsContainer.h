/*
 * Data asset with one slot for each standard toast, which ToastManager reads through pointers to
 * members.
 */
#pragma once

#include "framework/ui/toasts/ToastInfoBase.h"

namespace game {

// The game's standard toasts.
class ToastsContainer : public DataAsset {
    ENGINE_TYPE(ToastsContainer, DataAsset)

public:
    // A slot that content leaves empty is null, and ToastManager then shows nothing for it.
    Ref<ToastInfoBase> NoNetworkToast;
    Ref<ToastInfoBase> NoVideoAvailableToast;
    Ref<ToastInfoBase> NoCurrencyToast;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("NoNetworkToast", NoNetworkToast);
        v("NoVideoAvailableToast", NoVideoAvailableToast);
        v("NoCurrencyToast", NoCurrencyToast);
    }
};

}  // namespace game
