/*
 * Passes one on or off value to each listed visual; being such a visual itself, a group can hold
 * other groups.
 */
#pragma once

#include <vector>

#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace game {

// Switches several visuals together, in list order.
class SwitchableUiGroupElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiGroupElement, SwitchableUiElementBase)

public:
    void SwitchActivity(bool isActive) override {
        // Empty entries are skipped. A group must not contain itself, directly or through another
        // group, or this call would never end.
        for (const Ref<SwitchableUiElementBase>& element : _switchableUiElements)
            if (element) element->SwitchActivity(isActive);
    }

    void VisitFields(FieldVisitor& visitor) override {
        Super::VisitFields(visitor);
        visitor("_switchableUiElements", _switchableUiElements);
    }

private:
    std::vector<Ref<SwitchableUiElementBase>> _switchableUiElements;
};

}  // namespace game
