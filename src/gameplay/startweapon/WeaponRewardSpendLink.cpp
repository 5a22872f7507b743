#include "gameplay/startweapon/WeaponRewardSpendLink.h"

namespace game {

void WeaponRewardSpendLink::OnEnable() {
    if (!_element) _element = sceneObject().GetComponent<WeaponRewardUiElement>();
    _listened = _element ? _element->_spendButton : nullptr;
    if (!_listened) {
        Debug::LogError("WeaponRewardSpendLink on '" + sceneObject().name() +
                        "': no _element with a _spendButton, the weapon can't be taken");
        return;
    }
    // The element is made after its popup gathered its screen components, so the button's life is run from here.
    _listened->Create();
    _listened->Show();
    _listened->OnSuccess.Add(this, &WeaponRewardSpendLink::SpendButtonOnSuccess);
}

void WeaponRewardSpendLink::OnDisable() {
    if (_listened) {
        _listened->OnSuccess.Remove(this, &WeaponRewardSpendLink::SpendButtonOnSuccess);
        _listened->Hide();
    }
    _listened = nullptr;
}

void WeaponRewardSpendLink::SpendButtonOnSuccess() {
    if (_element) _element->SpendButtonOnSuccess();
}

void WeaponRewardSpendLink::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_element", _element);
}

}  // namespace game
