#pragma once

#include "meta/spend/SpendButton.h"

namespace game {

// Pays with a rewarded video at _placement; looks affordable while the device has some network.
class AdSpendButton : public SpendButton {
    ENGINE_TYPE(AdSpendButton, SpendButton)

public:
    std::string _text = "Free";

    std::string Text() const override { return _text; }
    bool CanSpend() const override;
    std::string UnlockType() const override;
    void TrySpend(SpendCallback callback) override;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
