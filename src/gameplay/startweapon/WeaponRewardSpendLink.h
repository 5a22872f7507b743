#pragma once

#include "framework/Prelude.h"
#include "gameplay/startweapon/WeaponRewardUiElement.h"

namespace game {

// Sits on a start-weapon element's template: it runs the element's spend button while the element lives (the
// popup made it too late to count it among its screen components), and a success takes the element's weapon.
class WeaponRewardSpendLink : public Behaviour {
    ENGINE_TYPE(WeaponRewardSpendLink, Behaviour)

public:
    Ref<WeaponRewardUiElement> _element;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpendButtonOnSuccess();

    Ref<SpendButton> _listened;
};

}  // namespace game
