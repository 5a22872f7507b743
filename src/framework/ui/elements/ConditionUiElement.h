#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace game {

// Shown, at each show of its screen, only when the player's statistics meet its conditions (all of them, or with
// useOr any one).
class ConditionUiElement : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(ConditionUiElement, Behaviour)

public:
    struct ConditionInfo {
        std::string Type;  // one of ConditionUiTypes
        int TargetValue = 0;

        void VisitFields(FieldVisitor& v) {
            v("Type", Type);
            v("TargetValue", TargetValue);
        }
    };

    std::vector<ConditionInfo> currentConditions;
    bool useOr = false;

    // "None" conditions are skipped; an unknown type counts as the value -1.
    bool IsCondition() const;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override { sceneObject().SetActive(IsCondition()); }
    void Hide() override {}

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace game
