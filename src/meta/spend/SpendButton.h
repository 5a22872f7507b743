#pragma once

#include <functional>
#include <string>

#include "framework/ui/buttons/ButtonBase.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "platform/ui/Text.h"

namespace game {

// Pays for an action: a click tries to spend, and a success refreshes the button and raises OnSuccess. The base
// can never spend; the variants pay with main money or a rewarded video.
class SpendButton : public ButtonBase {
    ENGINE_TYPE(SpendButton, ButtonBase)

public:
    using SpendCallback = std::function<void(bool)>;

    Event<> OnSuccess;

    Ref<engine::Text> _spendText;
    // On: the affordable look; off: the unaffordable one.
    Ref<SwitchableUiElementBase> _switchable;
    std::string _placement;
    int _cost = 0;
    std::string DefaultSpendText;

    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }

    void Show() override;
    void Click() override;

    virtual std::string Text() const;
    virtual bool CanSpend() const { return false; }
    virtual std::string UnlockType() const { return ""; }
    virtual std::string SpendText() const { return DefaultSpendText; }
    virtual void TrySpend(SpendCallback callback);
    virtual void Refresh();
    virtual void SuccessCallback();
    // For wiring a spend settings asset's OnRefresh.
    void SpendSettingsOnOnRefresh() { Refresh(); }

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
