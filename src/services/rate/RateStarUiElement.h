#pragma once

#include "framework/Prelude.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game {

// One star of the rating row: its button tells when it is pressed, its image shows it lit or not.
class RateStarUiElement : public Behaviour {
    ENGINE_TYPE(RateStarUiElement, Behaviour)

public:
    Event<Ref<RateStarUiElement>> OnStarClicked;

    Ref<engine::Button> _startButton;
    Ref<engine::Sprite> _enableStarSprite;
    Ref<engine::Sprite> _disableStarSprite;

    void Initialize() { Refresh(false); }
    void Refresh(bool isActive);

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StarClicked();
};

}  // namespace game
