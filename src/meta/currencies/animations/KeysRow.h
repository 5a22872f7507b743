#pragma once

#include "framework/core/components/ElementsCreator.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace game {

// The key icons of the HUD and the chest room: the first count switched on, the newest bounced when asked.
class KeysRow : public ElementsCreator<SwitchableUiElementBase> {
    ENGINE_TYPE(KeysRow, ElementsCreator<SwitchableUiElementBase>)

public:
    void SetKeysCount(int count, bool isAnimate);
};

}  // namespace game
