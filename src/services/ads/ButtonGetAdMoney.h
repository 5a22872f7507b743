#pragma once

#include <string>

#include "framework/ui/buttons/ButtonBase.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "meta/currencies/MainCurrencyRewardSO.h"
#include "platform/ui/Text.h"

namespace game {

// Pays main money for a watched rewarded video, a limited number of times per showing of its screen.
class ButtonGetAdMoney : public ButtonBase {
    ENGINE_TYPE(ButtonGetAdMoney, ButtonBase)

public:
    Ref<MainCurrencyRewardSO> _adReward;
    Ref<engine::Text> _adMoneyText;
    std::string _adPlacement = "get_money";
    Ref<SwitchableUiElementBase> _switchable;
    // Collects allowed per showing; 0 or less means without limit.
    int _availableCollectsCount = -1;

    void Show() override;
    void Click() override;
    int LeftCollectsCount() const { return _leftCollectsCount; }

    void VisitFields(FieldVisitor& v) override;

private:
    void Refresh();

    int _leftCollectsCount = 0;
};

}  // namespace game
