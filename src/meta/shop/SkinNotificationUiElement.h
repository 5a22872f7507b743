/*
 * A marker whose screen life cycle methods are all empty: showing or hiding the screen through
 * them leaves its state alone, and SetActiveNotification is the call that sets it.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace game {

// A "something new here" marker on a shop control.
class SkinNotificationUiElement : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SkinNotificationUiElement, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override {}
    void Hide() override {}
    void SetActiveNotification(bool isActive);

    void VisitFields(FieldVisitor& v) override;

    EntitiesSwitcher _notificationSwitcher;
};

}  // namespace game
