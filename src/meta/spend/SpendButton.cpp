/*
 * Runs the shared spend flow: Click calls TrySpend, and a true result leads to SuccessCallback,
 * which refreshes the button before raising OnSuccess. Variants override the price, affordability
 * and payment steps.
 */
#include "meta/spend/SpendButton.h"

namespace game {

void SpendButton::Show() {
    Super::Show();
    // Kept once it is non-empty, so a later SetCost does not change it.
    if (DefaultSpendText.empty()) DefaultSpendText = Text();
    Refresh();
}

void SpendButton::Click() {
    Super::Click();
    // A payment may finish after this button is destroyed, so the callback tests the reference.
    Ref<SpendButton> self(this);
    TrySpend([self](bool isSuccess) {
        if (isSuccess && self) self->SuccessCallback();
    });
}

std::string SpendButton::Text() const { return std::to_string(_cost); }

void SpendButton::TrySpend(SpendCallback callback) {
    if (callback) callback(false);
}

void SpendButton::Refresh() {
    if (_spendText) _spendText->SetText(SpendText());
    if (_switchable) _switchable->SwitchActivity(CanSpend());
}

void SpendButton::SuccessCallback() {
    Refresh();
    OnSuccess.Invoke();
}

void SpendButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_spendText", _spendText);
    v("_switchable", _switchable);
    v("_placement", _placement);
    v("_cost", _cost);
}

}  // namespace game
