#pragma once

#include "framework/Prelude.h"
#include "platform/ui/Button.h"

namespace game {

// The rate-us example's button: it always sends the player to the store page.
class RateExampleControllerUi : public Behaviour {
    ENGINE_TYPE(RateExampleControllerUi, Behaviour)

public:
    Ref<engine::Button> rateButton;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace game
