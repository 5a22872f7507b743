#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace game {

// A way to pay, as a data asset. Its user sets SpendOffsetMultiplier before reading Text or CanSpend or calling
// TrySpend, calls Initialize when shown and Dispose when hidden, and refreshes on OnRefresh.
class SpendSettingsBase : public DataAsset {
    ENGINE_TYPE(SpendSettingsBase, DataAsset)

public:
    using SpendCallback = std::function<void(bool)>;

    Event<> OnRefresh;
    int SpendOffsetMultiplier = 0;

    virtual std::string Text() const = 0;
    virtual bool CanSpend() const = 0;
    virtual std::string UnlockType() const = 0;
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void TrySpend(SpendCallback callback) {
        if (callback) callback(false);
    }
    void InvokeRefresh() { OnRefresh.Invoke(); }
};

}  // namespace game
