#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace game {

// A part of a screen that is there only while ads are on (an offer to switch them off).
class NoAdsUiComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(NoAdsUiComponent, Behaviour)

public:
    Ref<SceneObject> _rootObject;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;

    void VisitFields(FieldVisitor& v) override;

private:
    void OnAdsDisablingChanged(bool isDisabled);
    void Refresh();
};

}  // namespace game
