#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/buttons/ButtonListener.h"

namespace game {

// Press feedback driven by button listeners: while enabled it follows the pointer events of every listener.
class DynamicComponentBase : public Behaviour {
    ENGINE_TYPE(DynamicComponentBase, Behaviour)

public:
    virtual void OnPointerUp() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<ButtonListener>> _buttonListeners;
};

}  // namespace game
