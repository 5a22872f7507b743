#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "gameplay/input/NewInputInfo.h"

namespace game {

class CommonInputReader;
class CommonInputUiElement;

// An on-screen stick that follows its screen: it listens to its reader while the screen is shown.
class CommonInputUiControllerBase : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(CommonInputUiControllerBase, Behaviour)

public:
    virtual bool CanShow() const { return true; }
    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;
    virtual void InputReaderBaseOnOnDrag(const NewInputInfo&) {}
    virtual void ReaderOnOnPointerUpEvent();
    virtual void ReaderOnOnPointerDownEvent(Vector2 sourcePosition);

    bool IsInputPressed() const { return _isInputPressed; }
    // The stick element is shown only while CanShow holds.
    void SetIsInputPressed(bool value);

    void VisitFields(FieldVisitor& v) override;

    Ref<CommonInputUiElement> _inputUiElement;
    Ref<CommonInputReader> _inputReader;

protected:
    // The knob from the stick's centre toward a screen point.
    void MoveStickToward(const Vector2& screenPoint);
    void CentreStick();

    // Where the stick stands on the screen, in pixels.
    Vector2 _controllerPosition;
    bool _isInputPressed = false;
};

}  // namespace game
