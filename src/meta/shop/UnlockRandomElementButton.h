#pragma once

#include <string>

#include "framework/ui/buttons/ButtonBase.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "meta/shop/ShopSectionBase.h"
#include "meta/spend/SpendSettingsBase.h"
#include "platform/ui/Text.h"

namespace game {

// Pays for a random locked skin of its section; each purchase raises the next price by the settings' step. The
// purchases are counted per section key and survive restarts.
class UnlockRandomElementButton : public ButtonBase {
    ENGINE_TYPE(UnlockRandomElementButton, ButtonBase)

public:
    static constexpr const char* CountPostfix = "_opened_by_button_count";

    // A negative saved count reads as 0.
    int OpenedByButtonCount() const;
    void SetOpenedByButtonCount(int value);

    void Show() override;
    void Hide() override;
    void Click() override;
    void Refresh();

    void VisitFields(FieldVisitor& v) override;

    Ref<ShopSectionBase> _section;
    Ref<engine::Text> _unlockRandomText;
    Ref<SwitchableUiElementBase> _switchable;
    Ref<SpendSettingsBase> _spendSettings;

private:
    std::string CountKey() const;
};

}  // namespace game
