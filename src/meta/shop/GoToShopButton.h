#pragma once

#include "framework/ui/buttons/ButtonBase.h"

namespace game {

// Opens the weapon shop at a section.
class GoToShopButton : public ButtonBase {
    ENGINE_TYPE(GoToShopButton, ButtonBase)

public:
    void Click() override;

    void VisitFields(FieldVisitor& v) override;

    int _shopSectionIndex = 0;
};

}  // namespace game
