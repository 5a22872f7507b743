#pragma once

#include "framework/Prelude.h"
#include "framework/ui/elements/SafeAreaType.h"

namespace game {

// Fits its own rect into the safe area once, at creation.
class SafeAreaController : public Behaviour {
    ENGINE_TYPE(SafeAreaController, Behaviour)

public:
    SafeAreaType safeAreaType = SafeAreaType::Default;

    void VisitFields(FieldVisitor& visitor) override {
        Super::VisitFields(visitor);
        visitor("safeAreaType", safeAreaType);
    }

protected:
    void Awake() override;
};

}  // namespace game
