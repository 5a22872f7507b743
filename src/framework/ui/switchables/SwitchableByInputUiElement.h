#pragma once

#include <memory>

#include "framework/Prelude.h"
#include "framework/core/updates/Timer.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/switchables/IInputReader.h"

namespace game {

// Hides its root while a finger is on the screen and shows it again a delay of game time after the last release.
class SwitchableByInputUiElement : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SwitchableByInputUiElement, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;
    virtual void SwitchActivity(bool isActive);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void OnPointerDown(Vector2 sourcePosition);
    void OnPointerUp();
    void StopDelayTimer();

    Ref<SceneObject> _rootObject;
    float _delayToShow = 0;
    // The reader taken at Show, so Hide lets go of the same one.
    Ref<IInputReader> _inputReader;
    bool _shouldShowOnDefault = false;
    std::unique_ptr<Timer> _delayTimer;
};

}  // namespace game
