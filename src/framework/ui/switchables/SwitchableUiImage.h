#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "platform/ui/Button.h"

namespace game {

// A toggle button that shows a state it asks for: it keeps none of its own, so the owner's query is the truth.
class SwitchableUiImage : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SwitchableUiImage, Behaviour)

public:
    using IsActive = std::function<bool()>;

    // The owner wires the toggle before its screen is shown.
    void Initialize(std::function<void()> clickCallback, IsActive activeDelegate);

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;
    virtual void Refresh(bool isActive);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void OnClick();
    // Without a query the visual keeps its last state.
    void RefreshFromQuery();

    Ref<engine::Button> _button;
    Ref<SwitchableUiElementBase> _switchableUiElement;
    std::function<void()> _clickCallback;
    IsActive _activeDelegate;
};

}  // namespace game
